#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// The air of a place: its fog, its sky and the light that is there without any lamp.
struct Atmosphere {
    void Describe(Fields& fields);

    Color fogColor{0.05f, 0.06f, 0.1f};  ///< Also the background where there is no sky.
    float fogStart = 0.0f;               ///< Metres.
    float fogEnd = 0.0f;                 ///< Under no sky, nothing further is drawn. 0: no fog.
    /// What an unlit white surface looks like when it faces up, and down.
    Color ambientAbove{0.85f, 0.85f, 0.9f};
    Color ambientBelow{0.5f, 0.5f, 0.55f};
    /// Only on what moves, so that figures can be made out in the dark: light from the camera, and
    /// a sheen along their edges.
    Color fillLight{0.35f, 0.35f, 0.4f};
    Color rimLight{0.16f, 0.2f, 0.28f};
    /// "_BottomColor", "_FogColor" and "_TopColor" under an optional panorama, "_BaseMap".
    Asset<Material> skybox;
};

/// Gives the world its atmosphere. Of several, the one that was enabled last counts.
class Environment final : public Component {
public:
    /// Of the environment that counts, or a plain bright one.
    static Atmosphere& Current();

    void Describe(Fields& fields) override { atmosphere.Describe(fields); }
    void OnEnable() override;
    void OnDisable() override;

    Atmosphere atmosphere;
};

}  // namespace Engine

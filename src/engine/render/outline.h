#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// While enabled, draws one line round all the meshes on and under its object.
class Outline final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Color color;
    float width = 3.0f;  ///< Pixels on a screen 720 high.
    bool throughWalls = true;
    float fill = 0.0f;  ///< 0..1: how much of the colour also covers the inside, through walls.
};

}  // namespace Engine

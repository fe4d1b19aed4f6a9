#pragma once

#include "engine/scene/scene_object.h"

namespace Game {

/// The timings, anchor points and outline style of the `RepairItem` on the same object.
class RepairItemConfig final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;

    Vec3 Position() const { return centerPoint->Position(); }
    Vec3 BotPosition() const { return botPoint->Position(); }

    float startDelay = 0.1f;          ///< Seconds inside the trigger before a repair can begin.
    float activationDuration = 0.7f;  ///< Seconds of looking that finish it.
    Engine::LayerMask activationCheckLayers;  ///< What the player's gaze can hit.
    Engine::Handle<Engine::Transform> botPoint;
    Engine::Handle<Engine::Transform> uiPoint;
    Engine::Handle<Engine::Transform> centerPoint;
    /// Shown, with its particles and its sound, once the repair is done. Optional.
    Engine::Handle<Engine::SceneObject> flourish;
    Color outlineColor = Color::White;
    float outlineWidth = 3.0f;
};

}  // namespace Game

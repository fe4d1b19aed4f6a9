#pragma once

#include "engine/core/tween.h"
#include "engine/scene/scene_object.h"

namespace Game {

class DoorRepairItem;

/// An actor in the first-level tutorial: it leaves its repair, runs for the door and is caught.
class TutorialVictim final : public Engine::Component {
public:
    static constexpr float PUSH_SPEED = 30.0f;

    void Describe(Engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { _sequence.Kill(); }

    /// It is thrown that way, and the door falls shut.
    void TakeDamage(Vec3 direction);

private:
    Engine::Handle<Engine::Transform> _targetMovePoint;
    Engine::Handle<Engine::SceneObject> _takeDamageEffect;
    Engine::Handle<DoorRepairItem> _door;
    Engine::Sequence _sequence;
};

}  // namespace Game

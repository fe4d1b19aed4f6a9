#pragma once

#include "engine/scene/scene_object.h"

namespace Game {

class IPlayerService;
class IUnitAttackService;

/// Shakes the camera rig on its object, by that one's `CameraNoise`, after each of the player's
/// swings. Another swing meanwhile prolongs the shake.
class CameraShake final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(IUnitAttackService& attackService, IPlayerService& playerService);

private:
    Engine::Task Shake();
    void SetGains(float amplitude, float frequency);

    float _amplitude = 0.0f;
    float _frequency = 0.0f;
    float _duration = 0.0f;  ///< Seconds of game time.
    Engine::Task _shake;
};

}  // namespace Game

#pragma once

#include "engine/core/tween.h"
#include "engine/scene/scene_object.h"
#include "units/core/unit_id.h"

namespace Engine {
struct LensDistortion;
}

namespace Game {

class IPlayerService;
class IPostProcessorService;
class IUnitAttackService;

/// Makes the picture bulge for the length of each swing of the player's.
class CameraKillAnimation final : public Engine::Component {
public:
    void Construct(IUnitAttackService& attackService, IPlayerService& playerService,
                   IPostProcessorService& postProcessorService);

private:
    void UnitAttackBeganHandler(UnitId unitId);
    void UnitAttackEndedHandler(UnitId unitId);
    Engine::Task StartAnimationWithDelayAsync();
    void StopAnimation();
    void TurnOff();

    IPlayerService* _playerService = nullptr;
    IPostProcessorService* _postProcessorService = nullptr;
    /// The effect that it has switched on; the profile in use may have changed since.
    Engine::LensDistortion* _lens = nullptr;
    Engine::Task _start;
    Engine::Tween _animation;
};

}  // namespace Game

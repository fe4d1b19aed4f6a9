// The states of the player's hunter.
#pragma once

#include "behaviours/runtime/unit_state.h"
#include "units/input/input_listeners.h"

namespace Game {

class IInputService;
class IPlayerInputService;
class ISpeedRatio;
class IUnitAnimationService;
class IUnitFootprintService;
class IUnitNavigationService;
class IUnitRotationService;
class IUnitSoundService;

struct PlayerIdleHunterStateInfo final : HunterStateInfo {};

/// Stands, turned by the look area.
class PlayerIdleHunterState final : public HunterState<PlayerIdleHunterStateInfo>,
                                    public IRotateListener {
public:
    PlayerIdleHunterState(UnitId unitId, const PlayerIdleHunterStateInfo& info,
                          IHunterService& unitService, IInputService& inputService,
                          IUnitAnimationService& animationService,
                          IUnitNavigationService& navigationService,
                          IUnitRotationService& rotationService)
        : UnitStateOf(unitId, info, unitService),
          _inputService(inputService),
          _animationService(animationService),
          _navigationService(navigationService),
          _rotationService(rotationService) {}

    void Enter(IState* from) override;
    void Exit(IState* to) override;
    void OnRotate(Vec2 value) override;

private:
    IInputService& _inputService;
    IUnitAnimationService& _animationService;
    IUnitNavigationService& _navigationService;
    IUnitRotationService& _rotationService;
};

struct PlayerHunterMoveStateInfo final : HunterStateInfo {};

/// Moved by the stick and turned by the look area.
class PlayerHunterMoveState final : public HunterState<PlayerHunterMoveStateInfo> {
public:
    PlayerHunterMoveState(UnitId unitId, const PlayerHunterMoveStateInfo& info,
                          IHunterService& unitService, IUnitNavigationService& navigationService,
                          IUnitAnimationService& animationService,
                          IUnitRotationService& rotationService,
                          IUnitFootprintService& footprintService, IUnitSoundService& soundService,
                          ISpeedRatio& speedRatio, IPlayerInputService& playerInputService)
        : UnitStateOf(unitId, info, unitService),
          _navigationService(navigationService),
          _animationService(animationService),
          _rotationService(rotationService),
          _footprintService(footprintService),
          _soundService(soundService),
          _speedRatio(speedRatio),
          _playerInputService(playerInputService) {}

    /// At or below this squared speed the unit stands.
    static constexpr float MIN_SQR_MAGNITUDE = 0.1f;

    void Enter(IState* from) override;
    void Update(float deltaTime) override;
    void Exit(IState* to) override;

private:
    void LookInputChangedHandler(Vec2 input);

    IUnitNavigationService& _navigationService;
    IUnitAnimationService& _animationService;
    IUnitRotationService& _rotationService;
    IUnitFootprintService& _footprintService;
    IUnitSoundService& _soundService;
    ISpeedRatio& _speedRatio;
    IPlayerInputService& _playerInputService;
};

struct HunterVictoryStateInfo final : HunterStateInfo {};

class HunterVictoryState final : public HunterState<HunterVictoryStateInfo> {
public:
    HunterVictoryState(UnitId unitId, const HunterVictoryStateInfo& info,
                       IHunterService& unitService, IUnitNavigationService& navigationService,
                       IUnitAnimationService& animationService)
        : UnitStateOf(unitId, info, unitService),
          _navigationService(navigationService),
          _animationService(animationService) {}

    void Enter(IState* from) override;

private:
    IUnitNavigationService& _navigationService;
    IUnitAnimationService& _animationService;
};

}  // namespace Game

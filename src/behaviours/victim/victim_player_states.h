// The states of the player's victim.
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

struct PlayerIdleVictimStateInfo final : VictimStateInfo {};

/// Stands, turned by the look area.
class PlayerIdleVictimState final : public VictimState<PlayerIdleVictimStateInfo>,
                                    public IRotateListener {
public:
    PlayerIdleVictimState(UnitId unitId, const PlayerIdleVictimStateInfo& info,
                          IVictimService& unitService, IInputService& inputService,
                          IUnitAnimationService& animationService,
                          IUnitRotationService& rotationService)
        : UnitStateOf(unitId, info, unitService),
          _inputService(inputService),
          _animationService(animationService),
          _rotationService(rotationService) {}

    void Enter(IState* from) override;
    void Exit(IState* to) override;
    void OnRotate(Vec2 value) override;

private:
    IInputService& _inputService;
    IUnitAnimationService& _animationService;
    IUnitRotationService& _rotationService;
};

struct PlayerVictimMoveStateInfo final : VictimStateInfo {};

/// Moved by the stick and turned by the look area. Running puts it out of breath.
class PlayerVictimMoveState final : public VictimState<PlayerVictimMoveStateInfo> {
public:
    PlayerVictimMoveState(UnitId unitId, const PlayerVictimMoveStateInfo& info,
                          IVictimService& unitService, IUnitNavigationService& navigationService,
                          IUnitRotationService& rotationService,
                          IUnitAnimationService& animationService,
                          IUnitFootprintService& footprintService, IUnitSoundService& soundService,
                          ISpeedRatio& speedRatio, IPlayerInputService& playerInputService)
        : UnitStateOf(unitId, info, unitService),
          _navigationService(navigationService),
          _rotationService(rotationService),
          _animationService(animationService),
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
    IUnitRotationService& _rotationService;
    IUnitAnimationService& _animationService;
    IUnitFootprintService& _footprintService;
    IUnitSoundService& _soundService;
    ISpeedRatio& _speedRatio;
    IPlayerInputService& _playerInputService;
};

}  // namespace Game

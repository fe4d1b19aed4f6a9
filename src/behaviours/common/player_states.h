// What the player's unit does in either role.
#pragma once

#include "behaviours/runtime/unit_state.h"
#include "units/input/input_listeners.h"

namespace Game {

// Declarations are enough here, since the states only hold references; the source file includes
// the full types.
class IInputService;
class IPlayerInputService;
class ISpeedRatio;
class IUnitAnimationService;
class IUnitFootprintService;
class IUnitNavigationService;
class IUnitRotationService;
class IUnitSoundService;

/// Stands, turned by the look area.
class PlayerIdleState : public UnitState, public IRotateListener {
public:
    PlayerIdleState(UnitId unitId, IInputService& inputService,
                    IUnitAnimationService& animationService,
                    IUnitNavigationService& navigationService,
                    IUnitRotationService& rotationService)
        : UnitState(unitId),
          _navigationService(navigationService),
          _inputService(inputService),
          _animationService(animationService),
          _rotationService(rotationService) {}

    // Does not stop the unit; after a move, PlayerMoveState::Exit has that task.
    void Enter(IState* from) override;
    void Exit(IState* to) override;
    // Turns the unit directly from the event, so this state needs no Update of its own.
    void OnRotate(Vec2 value) override;

protected:
    // Open to derived states; Enter and Exit of this class leave navigation alone.
    IUnitNavigationService& _navigationService;

private:
    IInputService& _inputService;
    IUnitAnimationService& _animationService;
    IUnitRotationService& _rotationService;
};

/// Moved by the stick and turned by the look area.
class PlayerMoveState : public UnitState {
public:
    PlayerMoveState(UnitId unitId, IUnitNavigationService& navigationService,
                    IUnitAnimationService& animationService, IUnitRotationService& rotationService,
                    IUnitFootprintService& footprintService, IUnitSoundService& soundService,
                    ISpeedRatio& speedRatio, IPlayerInputService& playerInputService)
        : UnitState(unitId),
          _soundService(soundService),
          _speedRatio(speedRatio),
          _navigationService(navigationService),
          _animationService(animationService),
          _rotationService(rotationService),
          _footprintService(footprintService),
          _playerInputService(playerInputService) {}

    /// At or below this squared speed the unit stands.
    static constexpr float MIN_SQR_MAGNITUDE = 0.1f;

    // Sets the run speed and subscribes to look input. Movement itself starts with the first
    // Update.
    void Enter(IState* from) override;
    // Picks Stand() or Run() by the polled direction, and tries the step sound after Run() only.
    void Update(float deltaTime) override;
    // An override must call this one too, or the look event keeps its handler on this state and
    // the unit is not stopped.
    void Exit(IState* to) override;

protected:
    /// One of these two is called on every step.
    virtual void Stand();
    // Moves the unit, tries to place a footprint and plays the run animation; an override that
    // skips this version loses all three.
    virtual void Run(Vec3 velocity);

    // Update uses this service and the ratio below for the step sound; derived states can reach
    // both.
    IUnitSoundService& _soundService;
    ISpeedRatio& _speedRatio;

private:
    // Turning comes from the event alone, so it works while the unit stands as well as while it
    // runs.
    void LookInputChangedHandler(Vec2 input);

    IUnitNavigationService& _navigationService;
    IUnitAnimationService& _animationService;
    IUnitRotationService& _rotationService;
    IUnitFootprintService& _footprintService;
    IPlayerInputService& _playerInputService;
};

}  // namespace Game

/*
 * Drives the player's unit from its input. While idle it only reacts to rotation events; while
 * moving it polls the move direction on each update and takes look changes through an event. Both
 * states subscribe in Enter and unsubscribe in Exit, so the two calls must come in pairs.
 */
#include "behaviours/common/player_states.h"

#include "units/footprints/unit_footprint_service.h"
#include "units/input/input_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_input_service.h"
#include "units/sounds/unit_sound_service.h"

namespace Game {

void PlayerIdleState::Enter(IState*) {
    _inputService.Subscribe(*this, false);
    _animationService.PlayIdle(_unitId);
}

void PlayerIdleState::Exit(IState*) {
    _inputService.UnSubscribe(*this);
}

void PlayerIdleState::OnRotate(Vec2 value) {
    _rotationService.RotateTo(_unitId, value);
}

void PlayerMoveState::Enter(IState*) {
    _navigationService.SwitchToRunSpeed(_unitId);
    _playerInputService.OnLookInputChanged.Subscribe(this,
                                                     &PlayerMoveState::LookInputChangedHandler);
}

void PlayerMoveState::Update(float) {
    const Vec3 velocity = _playerInputService.MoveDirection();
    // Squares are compared, so a length of 0.3 (0.09) stands and one of 0.4 (0.16) runs.
    if (velocity.LengthSquared() <= MIN_SQR_MAGNITUDE) {
        Stand();
        // Leaving early also keeps the step sound from playing for a standing unit.
        return;
    }
    Run(velocity);
    _soundService.TryPlayStepSound(_unitId, _speedRatio.Ratio());
}

void PlayerMoveState::Exit(IState*) {
    // These calls do not go through Stand(), so an override of it does not run on leaving.
    _navigationService.StopMove(_unitId);
    _animationService.PlayIdle(_unitId);
    _playerInputService.OnLookInputChanged.Unsubscribe(this);
}

void PlayerMoveState::Stand() {
    _navigationService.StopMove(_unitId);
    _animationService.PlayIdle(_unitId);
}

void PlayerMoveState::Run(Vec3 velocity) {
    _navigationService.MoveTo(_unitId, velocity);
    _footprintService.TryPlaceFootprint(_unitId);
    _animationService.PlayRun(_unitId, false);
}

void PlayerMoveState::LookInputChangedHandler(Vec2 input) {
    _rotationService.RotateTo(_unitId, input);
}

}  // namespace Game

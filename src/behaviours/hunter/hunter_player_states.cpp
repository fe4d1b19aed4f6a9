#include "behaviours/hunter/hunter_player_states.h"

#include "units/footprints/unit_footprint_service.h"
#include "units/input/input_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_input_service.h"
#include "units/sounds/unit_sound_service.h"

namespace Game {

void PlayerIdleHunterState::Enter(IState*) {
    _inputService.Subscribe(*this, false);
    _animationService.PlayIdle(_unitId);
    _navigationService.StopMove(_unitId);
}

void PlayerIdleHunterState::Exit(IState*) {
    _inputService.UnSubscribe(*this);
}

void PlayerIdleHunterState::OnRotate(Vec2 value) {
    _rotationService.RotateTo(_unitId, value);
}

void PlayerHunterMoveState::Enter(IState*) {
    _navigationService.SwitchToRunSpeed(_unitId);
    _playerInputService.OnLookInputChanged.Subscribe(
        this, &PlayerHunterMoveState::LookInputChangedHandler);
}

void PlayerHunterMoveState::Update(float) {
    const Vec3 velocity = _playerInputService.MoveDirection();
    if (velocity.LengthSquared() <= MIN_SQR_MAGNITUDE) {
        _navigationService.StopMove(_unitId);
        _animationService.PlayIdle(_unitId);
        return;
    }
    _navigationService.MoveTo(_unitId, velocity);
    _footprintService.TryPlaceFootprint(_unitId);
    _soundService.TryPlayStepSound(_unitId, _speedRatio.Ratio());
    _animationService.PlayRun(_unitId, false);
}

void PlayerHunterMoveState::Exit(IState*) {
    _navigationService.StopMove(_unitId);
    _animationService.PlayIdle(_unitId);
    _playerInputService.OnLookInputChanged.Unsubscribe(this);
}

void PlayerHunterMoveState::LookInputChangedHandler(Vec2 input) {
    _rotationService.RotateTo(_unitId, input);
}

void HunterVictoryState::Enter(IState*) {
    _navigationService.StopMove(_unitId);
    _animationService.PlayVictory(_unitId);
}

}  // namespace Game

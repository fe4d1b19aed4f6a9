/*
 * Turns stick drags into a world velocity and a speed ratio, and passes look input on. The stick
 * handlers and the rotate listener are attached when a player's unit is created and detached
 * before it is removed. A drag reads the unit's current speed and rotation and stores the results
 * for others to poll.
 */
#include "units/player/player_input_service.h"

#include <cmath>

#include "engine/core/ease.h"
#include "units/input/input_handler.h"
#include "units/input/input_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_service.h"

namespace Game {
namespace {

constexpr float ACCELERATION = 1.5f;   ///< Metres a second on top, with the knob at the rim.
constexpr float MAX_MAGNITUDE = 4.5f;  ///< The top speed during a swing.
constexpr float MAX_JOYSTICK_DISTANCE = 0.8f;  ///< Where the boost sets in.
constexpr float JOYSTICK_DISTANCE_DIVIDER = 0.2f;

/// Small deflections move the unit far less than large ones.
float ApplyEase(float axis) {
    // The ease gets the bare size and the sign is put back afterwards, so both directions respond
    // alike: 0.5 gives about 0.29, and -0.5 about -0.29.
    return std::copysign(Engine::Evaluate(Engine::Ease::InSine, std::abs(axis)), axis);
}

}  // namespace

PlayerInputService::PlayerInputService(IPlayerService& playerService,
                                       IUnitNavigationService& navigationService,
                                       IUnitRotationService& rotationService,
                                       IInputService& inputService, InputHandler& inputHandler)
    : _playerService(playerService),
      _navigationService(navigationService),
      _rotationService(rotationService),
      _inputService(inputService),
      _inputHandler(inputHandler) {
    inputService.OnEnabled.Subscribe(this, &PlayerInputService::ResetMovement);
    inputService.OnDisabled.Subscribe(this, &PlayerInputService::ResetMovement);
    playerService.OnPlayerCreated.Subscribe(this, &PlayerInputService::PlayerCreatedHandler);
    playerService.OnPlayerPreRemoved.Subscribe(this, &PlayerInputService::PlayerPreRemovedHandler);
    // A player made before this service has already raised OnPlayerCreated, so its setup is run by
    // hand.
    if (playerService.HasPlayer()) {
        PlayerCreatedHandler();
    }
}

void PlayerInputService::PlayerCreatedHandler() {
    _stickSubscriptions.Add(
        _inputHandler.OnDown.Subscribe(this, &PlayerInputService::ResetMovement));
    _stickSubscriptions.Add(_inputHandler.OnDrag.Subscribe(this, &PlayerInputService::DragHandler));
    _stickSubscriptions.Add(_inputHandler.OnUp.Subscribe(this, [this] { _ratio = 0.0f; }));
    _inputService.Subscribe(*this, true);
    ResetMovement();
}

void PlayerInputService::PlayerPreRemovedHandler() {
    // Without this, the next player's creation would attach the stick handlers a second time.
    _stickSubscriptions.Clear();
    _inputService.UnSubscribe(*this);
}

void PlayerInputService::DragHandler(const InputResult& result) {
    if (!_playerService.HasPlayer()) {
        return;
    }
    const UnitId playerId = _playerService.PlayerId();
    const float speed = _navigationService.GetSpeed(playerId);
    // There is no boost up to a distance of 0.8 and the full one from 1.0. At 0.9 it is 0.1 / 0.2
    // = 0.5, times 1.5, so 0.75.
    const float boost =
        ACCELERATION * Engine::Clamp01((result.JoystickDistance - MAX_JOYSTICK_DISTANCE) /
                                       JOYSTICK_DISTANCE_DIVIDER);
    const Vec3 stick{ApplyEase(result.MovementDirection.x), 0.0f,
                     ApplyEase(result.MovementDirection.y)};

    // The stick is relative to where the unit faces; dropping y keeps a tilted rotation from
    // adding climb.
    _moveDirection = (_rotationService.GetRotation(playerId) * stick).WithY(0.0f) * (speed + boost);
    if (_navigationService.IsSlowMotion(playerId)) {
        _moveDirection = Engine::ClampLength(_moveDirection, MAX_MAGNITUDE);
    }
    // Measured after the clamp, so slow motion lowers the ratio too. With a speed of 6, a full
    // push forward of 7.5 is cut to 4.5, which gives 4.5 / 7.5 = 0.6.
    _ratio = Engine::InverseLerp(0.0f, speed + ACCELERATION, _moveDirection.Length());
}

void PlayerInputService::ResetMovement() {
    _moveDirection = Vec3::Zero;
}

}  // namespace Game

/*
 * Turns stick input into movement: a drag first rotates the object toward the stick's direction,
 * then moves it along its new forward vector. Camera noise runs at full gain during a drag and at
 * half from `Awake` on and after release. `Construct` has to come before the first `OnEnable`,
 * which subscribes through `_input`.
 */
#include "units/characters/joystick_movement_control.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"

namespace Game {

void JoystickMovementControl::Describe(Engine::Fields& fields) {
    fields("moveSpeed", _moveSpeed);
    fields("rotationSpeed", _rotationSpeed);
    fields("stickRadius", _stickRadius);
    fields.Ignore("rotationSensitivity");
    fields.Required("camera", _camera);
    fields.Required("joystickView", _joystickView);
}

void JoystickMovementControl::Awake() {
    _characterController = GetObject().RequireComponent<Engine::CharacterController>();
    Idle();
}

void JoystickMovementControl::OnEnable() {
    _subscriptions.Add(_input->OnDrag.Subscribe(this, &JoystickMovementControl::DragHandler));
    _subscriptions.Add(_input->OnUp.Subscribe(this, &JoystickMovementControl::Idle));
}

void JoystickMovementControl::DragHandler(InputResult input) {
    UpdateNoise(1.0f, 1.0f);
    _joystickView->UpdateView(input.MovementDirection * _stickRadius);
    const Vec2 direction = input.MovementDirection.Normalized();
    // The stick's y becomes the world's z, so a push of (0, 1) heads along +z and the target stays
    // level.
    Rotate({direction.x, 0.0f, direction.y});
    Move();
}

void JoystickMovementControl::Rotate(Vec3 targetDirection) {
    // The tip moves in a straight line: at a speed of 10 and a frame of 0.02 s it covers at most
    // 0.2.
    const Vec3 forward = Engine::MoveTowards(GetTransform().Forward(), targetDirection,
                                             _rotationSpeed * Engine::Time::Delta());
    // A step toward the opposite direction can end at zero, which has no heading to look along;
    // the old rotation then stays.
    if (forward.Normalized() != Vec3::Zero) {
        GetTransform().SetRotation(Quat::LookRotation(forward));
    }
}

void JoystickMovementControl::Move() {
    const Vec3 velocity = GetTransform().Forward() * _moveSpeed * Engine::Time::Delta();
    Engine::Log::Info(Engine::Format("SPEED: ({0}, {1}, {2})", velocity.x, velocity.y, velocity.z));
    _characterController->SimpleMove(velocity);
}

void JoystickMovementControl::UpdateNoise(float amplitude, float frequency) {
    _camera->SetAmplitudeGain(amplitude);
    _camera->SetFrequencyGain(frequency);
}

}  // namespace Game

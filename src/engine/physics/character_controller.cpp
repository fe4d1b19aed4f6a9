/*
 * Moves a capsule and lets a smoothed child trail behind it. Move, SimpleMove and the idle check
 * in FixedUpdate all end in Advance, which records where the moves of one moment began and ended;
 * LateUpdate places the child between those points. A transform that differs from the recorded end
 * was set from elsewhere and counts as a teleport.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/fixed_step.h"
#include "engine/core/time.h"
#include "engine/physics/simulation/capsule_mover.h"
#include "engine/physics/simulation/physics_world.h"

namespace Engine {

CharacterController::CharacterController() : _memory(std::make_unique<MoveMemory>()) {}

CharacterController::~CharacterController() = default;

void CharacterController::Describe(Fields& fields) {
    CapsuleCollider::Describe(fields);
    fields("stepOffset", _stepOffset);
    fields("smoothed", _smoothed);
    if (_smoothed && _smoothed->Parent() != &GetTransform()) {
        throw DataError("must be a child of the controller's object").Within("smoothed");
    }
}

void CharacterController::Move(Vec3 motion) {
    if (IsActiveAndEnabled()) {
        _isGrounded = Advance(motion);
    }
}

void CharacterController::SimpleMove(Vec3 velocity) {
    const float gravity = PhysicsWorld::Get().Settings().Gravity().y;
    // Counts downwards as positive. With a gravity of -10 and a delta of 0.02, a grounded
    // character still gets 0.2 m/s, so it keeps pressing on the ground.
    _fallSpeed = (_isGrounded ? 0.0f : _fallSpeed) - gravity * Time::Delta();
    Move(velocity.WithY(-_fallSpeed) * Time::Delta());
}

void CharacterController::Awake() {
    if (_smoothed) {
        _smoothedRest = _smoothed->LocalPosition();
    }
}

void CharacterController::FixedUpdate() {
    // A wall may turn solid round a character that nobody is moving.
    if (Use<Clock>().game - _moveTime > FixedStep::Get().Length() * 1.5) {
        // A move made one step ago is too recent to get here. The result is dropped, so
        // _isGrounded stays that of the last Move.
        Advance(Vec3::Zero);
    }
}

void CharacterController::LateUpdate() {
    if (!_smoothed) {
        return;
    }
    const Transform& transform = GetTransform();
    const bool isTeleported = transform.Position() != _moveEnd;
    const float progress =
        Clamp01(float(Use<Clock>().game - _moveTime) / FixedStep::Get().Length());
    // After moves from 0 to 0.4 m, a quarter of a step later the lag is -0.3, which shows the
    // child at 0.1.
    const Vec3 lag = isTeleported ? Vec3::Zero : (_moveStart - _moveEnd) * (1.0f - progress);
    _smoothed->SetLocalPosition(_smoothedRest +
                                transform.LocalToWorld().Inverse().TransformVector(lag));
}

bool CharacterController::Advance(Vec3 motion) {
    Transform& transform = GetTransform();
    const double now = Use<Clock>().game;
    // Several moves at one moment share a start, so the child glides over their sum.
    if (now != _moveTime || transform.Position() != _moveEnd) {
        _moveStart = transform.Position();
        _moveTime = now;
    }
    CapsuleMover mover(*this, _stepOffset, *_memory);
    if (const Vec3 moved = mover.Move(motion); moved != Vec3::Zero) {
        transform.SetPosition(transform.Position() + moved);
    }
    _moveEnd = transform.Position();
    return mover.IsGrounded();
}

}  // namespace Engine

/*
 * Moves a rigid body one fixed step at a time, along the slope that a ray finds beneath it.
 * `MoveTo` bends the direction to the ground, scales it by the speed and adds a steady fall;
 * `IsArrived` then measures from where that step began.
 */
#include "units/movement/physic_navigation_component.h"

#include "engine/core/fixed_step.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace Game {
namespace {

constexpr float GRAVITY_POWER = 1.0f;  ///< Metres a second.
// The ray starts 0.1 above the body's position, so it reaches ground down to 0.9 below it.
constexpr float CHECK_DISTANCE = 1.0f;
constexpr Vec3 RAYCAST_OFFSET{0.0f, 0.1f, 0.0f};

}  // namespace

void PhysicNavigationComponent::Describe(Engine::Fields& fields) {
    UnitNavigationComponent::Describe(fields);
    fields.Required("rigidbody", _rigidbody);
    fields("collisionMask", _collisionMask);
}

bool PhysicNavigationComponent::IsArrived() const {
    return (GetTransform().Position() - _lastPosition).LengthSquared() <= MIN_SQR_MAGNITUDE;
}

void PhysicNavigationComponent::SetPosition(Vec3 value) {
    // The body is kinematic while it is placed. It ends up non-kinematic whatever it was before.
    _rigidbody->SetKinematic(true);
    _rigidbody->SetPosition(value);
    _rigidbody->SetKinematic(false);
}

void PhysicNavigationComponent::SetRotation(Quat value) {
    _rigidbody->SetKinematic(true);
    _rigidbody->SetRotation(value);
    _rigidbody->SetKinematic(false);
}

void PhysicNavigationComponent::MoveTo(Vec3 value) {
    _lastPosition = _rigidbody->Position();
    // At a speed of 4 on flat ground, a length of 0.5 gives 2 metres a second, and a length of 3
    // counts as 1. The fall is added after the scaling, so the speed does not affect it.
    const Vec3 velocity =
        GetProject(Engine::ClampLength(value, 1.0f)) * Speed() - Vec3::Up * GRAVITY_POWER;
    _rigidbody->MovePosition(_lastPosition + velocity * Engine::FixedStep::Get().Length());
}

void PhysicNavigationComponent::StopMove() {
    MoveTo(Vec3::Zero);
    // Clears the velocity that the body still carries, which the zero step leaves alone.
    _rigidbody->SetVelocity(Vec3::Zero);
}

Vec3 PhysicNavigationComponent::GetProject(Vec3 forward) const {
    const Engine::Ray ray{_rigidbody->GetTransform().Position() + RAYCAST_OFFSET, -Vec3::Up};
    const auto ground = Engine::Physics::Raycast(ray, CHECK_DISTANCE, _collisionMask);
    // Takes away the part along the normal. For (1, 0, 0) on a normal of (0.6, 0.8, 0) that leaves
    // (0.64, -0.48, 0), with a length of 0.8, so slopes also shorten the step.
    return ground ? forward - ground->normal * Engine::Dot(forward, ground->normal) : forward;
}

}  // namespace Game

/*
 * Moves a character controller by one fixed step at a time, with a steady fall in place of
 * accelerating gravity. Each step records its start, from which `IsArrived` measures.
 */
#include "units/movement/character_navigation_component.h"

#include "engine/core/fixed_step.h"
#include "engine/physics/character_controller.h"

namespace Game {
namespace {

constexpr float GRAVITY_POWER = 4.0f;  ///< Metres a second.

}  // namespace

void CharacterNavigationComponent::Describe(Engine::Fields& fields) {
    UnitNavigationComponent::Describe(fields);
    fields.Required("controller", _controller);
}

bool CharacterNavigationComponent::IsArrived() const {
    // The limit is squared: a step of 0.3 metres gives 0.09 and counts as arrived, one of 0.4
    // gives 0.16 and does not.
    return (GetTransform().Position() - _lastPosition).LengthSquared() <= MIN_SQR_MAGNITUDE;
}

void CharacterNavigationComponent::SetPosition(Vec3 value) {
    _controller->GetTransform().SetPosition(value);
}

void CharacterNavigationComponent::SetRotation(Quat value) {
    _controller->GetTransform().SetRotation(value);
}

void CharacterNavigationComponent::MoveTo(Vec3 value) {
    // Must be read before the moves below change it.
    _lastPosition = _controller->GetTransform().Position();
    _controller->Move(value * Engine::FixedStep::Get().Length());
    // Runs for a zero velocity too, so `StopMove` still lowers the body, by 0.08 metres in a step
    // of 0.02 seconds.
    _controller->Move(-Vec3::Up * GRAVITY_POWER * Engine::FixedStep::Get().Length());
}

}  // namespace Game

/*
 * Keeps pace and factor apart, so that a new pace leaves earlier modifiers in force.
 */
#include "units/movement/unit_navigation_component.h"

namespace Game {

void UnitNavigationComponent::Describe(Engine::Fields& fields) {
    fields("decreaseSpeedMultiplier", _decreaseSpeedMultiplier);
}

void UnitNavigationComponent::Initialize() {
    // Drops old modifiers but keeps the pace.
    _speedFactor = 1.0f;
    SpeedChanged();
}

void UnitNavigationComponent::SetSpeed(float value) {
    _pace = value;
    SpeedChanged();
}

void UnitNavigationComponent::ModifySpeed(float value) {
    _speedFactor *= value;
    SpeedChanged();
}

void UnitNavigationComponent::DivideSpeed(float value) {
    // Must not be zero. Dividing by 1.5 cancels an earlier `ModifySpeed(1.5)`.
    _speedFactor /= value;
    SpeedChanged();
}

}  // namespace Game

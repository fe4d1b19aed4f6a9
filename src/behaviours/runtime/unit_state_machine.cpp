/*
 * Registers the states that it owns with the base machine, and passes each tick to the current
 * one.
 */
#include "behaviours/runtime/unit_state_machine.h"

namespace Game {

UnitStateMachine::UnitStateMachine(std::vector<std::unique_ptr<UnitState>> states)
    : _ownedStates(std::move(states)) {
    // The machine works on these same objects, so _ownedStates has to keep them for as long as it
    // runs.
    for (const auto& state : _ownedStates) {
        AddState(*state);
    }
}

void UnitStateMachine::Update(float deltaTime) {
    if (UnitState* state = CurrentState()) {
        state->Update(deltaTime);
    }
}

}  // namespace Game

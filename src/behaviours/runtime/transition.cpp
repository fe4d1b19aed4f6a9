/*
 * Joins decisions into one way out of a state. The entered flag lets callers repeat Enter and Exit
 * freely, while the decisions see one Enter and then at most one Exit. Asking does not look at the
 * flag, so Enter has to come first.
 */
#include "behaviours/runtime/transition.h"

#include <algorithm>
#include <utility>

namespace Game {

Transition::Transition(std::vector<std::unique_ptr<IDecision>> decisions,
                       std::optional<Engine::Type> trueState,
                       std::optional<Engine::Type> falseState)
    : _decisions(std::move(decisions)), _trueState(trueState), _falseState(falseState) {}

void Transition::Enter() {
    // The exchange sets the flag and gives its old value, so later ticks do not restart the
    // decisions.
    if (std::exchange(_isEntered, true)) {
        return;
    }
    for (const auto& decision : _decisions) {
        decision->Enter();
    }
}

bool Transition::GetDecision(float deltaTime) {
    return std::ranges::all_of(
        _decisions, [&](const auto& decision) { return decision->GetDecision(deltaTime); });
}

std::optional<Engine::Type> Transition::TryGetNextState(float deltaTime) {
    // Either state may be empty. If one decision says no and there is no false state, the result
    // names no target and the caller tries its next transition.
    return GetDecision(deltaTime) ? _trueState : _falseState;
}

void Transition::Exit() {
    if (!std::exchange(_isEntered, false)) {
        return;
    }
    for (const auto& decision : _decisions) {
        decision->Exit();
    }
}

}  // namespace Game

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "behaviours/runtime/decision.h"
#include "engine/core/type.h"

namespace Game {

/// A way out of a state: to one state class if all its decisions hold, to another if not.
class Transition {
public:
    Transition(std::vector<std::unique_ptr<IDecision>> decisions,
               std::optional<Engine::Type> trueState, std::optional<Engine::Type> falseState);

    /// Does nothing while it is entered.
    void Enter();
    /// Stops asking at the first "no". With no decisions it holds.
    bool GetDecision(float deltaTime);
    std::optional<Engine::Type> TryGetNextState(float deltaTime);
    /// Does nothing unless it is entered.
    void Exit();

private:
    std::vector<std::unique_ptr<IDecision>> _decisions;
    std::optional<Engine::Type> _trueState;
    std::optional<Engine::Type> _falseState;
    bool _isEntered = false;
};

}  // namespace Game

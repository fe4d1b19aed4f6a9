#pragma once

#include <vector>

#include "flow/states/game_state.h"
#include "foundation/state_machine/state_machine.h"

namespace Game {

/// The one place that moves the game from phase to phase.
class IGameStateMachine : public IStateMachine<GameState> {
public:
    /// Throws for a second state of one class.
    virtual void Install(const std::vector<GameState*>& states) = 0;
};

class GameStateMachine final : public StateMachine<GameState, IGameStateMachine> {
public:
    GameStateMachine() = default;
    explicit GameStateMachine(const std::vector<GameState*>& states) : StateMachine(states) {}

    void Install(const std::vector<GameState*>& states) override {
        for (GameState* state : states) {
            AddState(*state);
        }
    }
};

}  // namespace Game

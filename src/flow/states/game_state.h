#pragma once

#include "engine/core/owner.h"
#include "foundation/state_machine/state.h"

namespace Game {

/// A phase of the game. There is one instance of each, entered again and again.
///
///     InitializeState > LobbyState > LoadLevelState > SelectPowerUpState > StartGameState >
///     GameplayState > VictoryState, FiniteGameOverState or TimeIsUpGameOverState > LobbyState
///
/// From `TimeIsUpGameOverState`, a watched ad leads back into the match by `ContinueGameplayState`.
/// No state moves the game on itself: windows, rules and rewards do.
class GameState : public IExitableState, public Engine::Owner {
public:
    void Exit(IState*) override {}
};

/// False for no state.
template <class TState>
bool IsState(const IState* state) {
    return dynamic_cast<const TState*>(state) != nullptr;
}

}  // namespace Game

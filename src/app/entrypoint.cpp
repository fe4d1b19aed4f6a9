/*
 * Starts the game from a constructor: the screens service gets its factory, the state machine gets
 * its states, and a coroutine enters InitializeState, waits for it to complete and then enters
 * LobbyState.
 */
#include "app/entrypoint.h"

#include <stdexcept>

#include "flow/states/initialize_state.h"
#include "flow/states/lobby_state.h"
#include "ui/framework/screens_service.h"

namespace Game {

Entrypoint::Entrypoint(IGameStateMachine& stateMachine, Engine::All<GameState> states,
                       CompositeScreenFactory& screenFactory, IScreensService& screensService)
    : _stateMachine(stateMachine) {
    screensService.Initialize(screenFactory);
    stateMachine.Install(states);
    // Start looks InitializeState up in the machine, so the states have to be installed first.
    Start();
}

Engine::Task Entrypoint::Start() {
    const InitializeState* initializeState = _stateMachine.TryGetState<InitializeState>();
    if (!initializeState) {
        throw std::runtime_error("InitializeState is not found");
    }
    _stateMachine.Enter<InitializeState>();
    co_await Engine::WaitUntil([initializeState] { return initializeState->IsCompleted(); });
    _stateMachine.Enter<LobbyState>();
}

}  // namespace Game

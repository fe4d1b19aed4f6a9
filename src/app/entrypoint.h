#pragma once

#include "engine/core/container.h"
#include "engine/core/task.h"
#include "flow/states/game_state_machine.h"

namespace Game {

class CompositeScreenFactory;
class IScreensService;

/// Making this turns a filled container into a running game: start-up begins at once, and the lobby
/// follows in the first frame that finds it complete.
class Entrypoint final : public Engine::Owner {
public:
    Entrypoint(IGameStateMachine& stateMachine, Engine::All<GameState> states,
               CompositeScreenFactory& screenFactory, IScreensService& screensService);

private:
    Engine::Task Start();

    IGameStateMachine& _stateMachine;
};

}  // namespace Game

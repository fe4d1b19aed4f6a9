// The bindings of the game's flow. `GameInstaller` runs these.
#pragma once

#include "engine/core/container.h"

namespace Game {

struct GameStateMachineInstaller {
    static void InstallBindings(Engine::Container& container);
};

struct GameRulesInstaller {
    static void InstallBindings(Engine::Container& container);
};

struct ChapterServiceInstaller {
    static void InstallBindings(Engine::Container& container);
};

}  // namespace Game

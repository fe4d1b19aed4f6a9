#pragma once

#include "engine/core/container.h"

namespace Game {

/// Binds the services of the player's unit. Another installer runs it.
struct PlayerInstaller {
    static void InstallBindings(Engine::Container& container);
};

}  // namespace Game

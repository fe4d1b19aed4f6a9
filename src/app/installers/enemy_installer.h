#pragma once

#include "engine/core/container.h"

namespace Game {

/// Binds the services of the AI units. Another installer runs it.
struct EnemyInstaller {
    static void InstallBindings(Engine::Container& container);
};

}  // namespace Game

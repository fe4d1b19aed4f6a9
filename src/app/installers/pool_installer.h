#pragma once

#include "engine/core/container.h"

namespace Game {

/// Binds the named pools of scene objects. Another installer runs it.
struct PoolInstaller {
    static void InstallBindings(Engine::Container& container);
};

}  // namespace Game

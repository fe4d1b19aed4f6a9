#pragma once

#include "engine/core/container.h"

namespace Game {

/// Binds the search for walkable points. Another installer runs it.
struct NavigationInstaller {
    static void InstallBindings(Engine::Container& container);
};

}  // namespace Game

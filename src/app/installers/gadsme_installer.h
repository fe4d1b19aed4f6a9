#pragma once

#include "engine/core/container.h"

namespace Game {

/// Binds the ads on the levels' surfaces. Another installer runs it.
struct GadsmeInstaller {
    static void InstallBindings(Engine::Container& container);
};

}  // namespace Game

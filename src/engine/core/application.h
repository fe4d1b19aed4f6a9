#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/core/system.h"

namespace Engine {

/// What the game knows of the program that it runs in. Only the runtime writes it.
struct Application {
    static Application& Get() { return Use<Application>(); }
    static bool IsDevelopmentBuild();
    /// "1.0.0".
    static std::string Version();

    Signal<bool> OnPause;  ///< True on losing the foreground, false on regaining it.
    Signal<> OnQuit;       ///< Raised while the game is still whole.

    std::string dataFolder;  ///< Empty if nothing is to be stored.
    bool isOffline = true;   ///< Nothing may be sent over a network.
    bool isPaused = false;
    int startCount = 0;  ///< Starts since installation, this one included.
};

}  // namespace Engine

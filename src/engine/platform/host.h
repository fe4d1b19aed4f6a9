#pragma once

#include <functional>
#include <string>

#include "engine/scene/runtime.h"

namespace Engine {

struct HostSettings {
    std::string title;
    std::string icon;  ///< The path of a picture in the content, if the window is to have one.
    int width = 1280;
    int height = 720;
    std::string dataFolder;
    bool isOffline = false;
};

/// Plays a game in a window, with sound and the device's clock, until the window is closed. The
/// game and its sound pause while the window is in the background. `launch` sets the game up.
/// Throws, with a sentence for the player, if the game cannot run here.
void RunInWindow(const HostSettings& settings, const std::function<void(Runtime&)>& launch);

/// The folder `name` among the user's data. Empty, so that nothing is stored, if there is no home.
std::string UserDataFolder(const std::string& name);

}  // namespace Engine

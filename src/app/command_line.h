#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/host.h"

namespace Game {

extern const std::string_view Usage;

/// How the arguments ask for the game to be run; empty if they ask for help instead.
/// Throws `std::invalid_argument` with what is wrong.
std::optional<Engine::HostSettings> ReadCommandLine(std::span<const std::string> arguments);

}  // namespace Game

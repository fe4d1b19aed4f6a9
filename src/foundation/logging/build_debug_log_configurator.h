#pragma once

namespace Game::BuildDebugLogConfigurator {

/// Lets everything into the log of a development build, and only errors into that of a release.
void Configure();

}  // namespace Game::BuildDebugLogConfigurator

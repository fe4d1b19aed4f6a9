/*
 * Chooses the engine log's filter from the build type; messages written before Configure() runs go
 * by the filter in force until then.
 */
#include "foundation/logging/build_debug_log_configurator.h"

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace Game::BuildDebugLogConfigurator {

void Configure() {
    Engine::Log::SetFilter(Engine::Application::IsDevelopmentBuild() ? Engine::LogLevel::Info
                                                                     : Engine::LogLevel::Error);
}

}  // namespace Game::BuildDebugLogConfigurator

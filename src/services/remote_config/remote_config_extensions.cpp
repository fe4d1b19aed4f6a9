/*
 * Turns the results of remote configuration into log lines: one info entry for each adapter tried
 * in a pass, one error entry for each message from a load. An empty list logs nothing.
 */
#include "services/remote_config/remote_config_extensions.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Game::LogRemoteConfig {

void LogInitInfo(const std::vector<Pelta::RemoteConfig::AdapterInitInfo>& infos) {
    for (const auto& info : infos) {
        Engine::Log::Info(Engine::Format(
            "{0} Init config info \nInit: {1};\nStatus: {2}; \nExceptionMessage: {3}", LOG_TAG,
            info.adapterType.FullName(), info.adapterInitState, info.exception));
    }
}

void LogExceptions(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) {
        Engine::Log::Error(
            Engine::Format("{0} {1} \nmessage: {2};", LOG_TAG, EXCEPTION_TAG, error));
    }
}

}  // namespace Game::LogRemoteConfig

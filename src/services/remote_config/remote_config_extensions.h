#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "services/remote_config/remote_config_service.h"

namespace Game {

namespace LogRemoteConfig {

inline constexpr const char* LOG_TAG = "[PeltaRemoteConfig]";
inline constexpr const char* EXCEPTION_TAG = "[EXCEPTION]";

void LogInitInfo(const std::vector<Pelta::RemoteConfig::AdapterInitInfo>& infos);
void LogExceptions(const std::vector<std::string>& errors);

}  // namespace LogRemoteConfig

namespace RemoteConfigExtensions {

/// Never null: it throws if there is not even a default.
template <Pelta::RemoteConfig::Record T>
std::shared_ptr<const T> GetConfigOrException(RemoteConfigService& service) {
    auto config = service.TryGetConfig<T>(LogRemoteConfig::LogExceptions);
    if (!config) {
        throw std::runtime_error("Config is missing: " + Engine::Type::Of<T>().Name());
    }
    return config;
}

}  // namespace RemoteConfigExtensions
}  // namespace Game

#pragma once

#include <string>

#include "services/in_game_ads/gadsme_remote_config.h"
#include "services/remote_config/remote_config_extensions.h"

namespace Game {

class GadsmeLevelConfigProvider final {
public:
    explicit GadsmeLevelConfigProvider(RemoteConfigService& configService)
        : _configService(configService) {}

    /// 0 percent if there is neither an entry for the level nor a fallback entry.
    GadsmeLevelConfig GetLevelConfig(const std::string& levelId) const {
        return RemoteConfigExtensions::GetConfigOrException<GadsmeRemoteConfig>(_configService)
            ->TryGetLevelConfigOrDefault(levelId)
            .value_or(GadsmeLevelConfig{});
    }

private:
    RemoteConfigService& _configService;
};

}  // namespace Game

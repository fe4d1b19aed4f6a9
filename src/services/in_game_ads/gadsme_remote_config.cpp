/*
 * Reads the video percentages per level from a remote record or from the built-in default, and
 * looks them up by level. The two sources use different field names, and `GetConfig` copies the
 * default into the remote type so that callers deal with one form.
 */
#include "services/in_game_ads/gadsme_remote_config.h"

namespace Game {

void GadsmeRemoteConfig::Describe(Engine::Fields& fields) {
    BaseRemoteConfig::Describe(fields);
    fields("DefaultConfig", _defaultLevelConfig);
    fields("LevelsConfig", _levelConfigs);
}

std::optional<GadsmeLevelConfig> GadsmeRemoteConfig::TryGetLevelConfigOrDefault(
    const std::string& levelId) const {
    // The order lets the level's own entry win. The fallback is a key into the same map, so it has
    // no effect without an entry there.
    for (const std::string& key : {levelId, _defaultLevelConfig}) {
        if (const auto found = _levelConfigs.find(key); found != _levelConfigs.end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

void GadsmeDefaultConfig::Describe(Engine::Fields& fields) {
    fields("isPriority", _isPriority);
    fields("defaultConfigId", _defaultConfigId);
    fields("levelConfigs", _levelConfigs);
}

std::shared_ptr<const GadsmeRemoteConfig> GadsmeDefaultConfig::GetConfig() const {
    return std::make_shared<GadsmeRemoteConfig>(_defaultConfigId, _levelConfigs);
}

}  // namespace Game

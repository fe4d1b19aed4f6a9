#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/asset.h"
#include "services/remote_config/remote_config.h"

namespace Game {

struct GadsmeLevelConfig {
    int PercentVideoBanners = 0;  ///< Of the surfaces that can carry video.

    void Describe(Engine::Fields& fields) { fields("PercentVideoBanners", PercentVideoBanners); }
};

/// By the name of a level's scene.
using GadsmeLevelConfigs = std::map<std::string, GadsmeLevelConfig>;

/// How much of each level's in-game advertising is video.
class GadsmeRemoteConfig final : public Pelta::RemoteConfig::BaseRemoteConfig {
public:
    GadsmeRemoteConfig() = default;
    GadsmeRemoteConfig(std::string defaultLevelConfig, GadsmeLevelConfigs levelConfigs)
        : _defaultLevelConfig(std::move(defaultLevelConfig)),
          _levelConfigs(std::move(levelConfigs)) {}

    void Describe(Engine::Fields& fields) override;

    /// The level's own entry, else the fallback entry.
    std::optional<GadsmeLevelConfig> TryGetLevelConfigOrDefault(const std::string& levelId) const;

private:
    std::string _defaultLevelConfig;  ///< The key of the fallback entry.
    GadsmeLevelConfigs _levelConfigs;
};

/// What serves until a remote record has been fetched.
class GadsmeDefaultConfig final : public Engine::Config,
                                  public Pelta::RemoteConfig::IDefaultConfig<GadsmeRemoteConfig> {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsPriority() const override { return _isPriority; }
    std::shared_ptr<const GadsmeRemoteConfig> GetConfig() const override;

private:
    bool _isPriority = false;
    std::string _defaultConfigId;
    GadsmeLevelConfigs _levelConfigs;
};

}  // namespace Game

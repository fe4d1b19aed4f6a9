#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "engine/scene/asset.h"
#include "services/remote_config/remote_config_service.h"

namespace Game {

class GadsmeDefaultConfig;

/// The built-in default of every remote record that the game reads.
class DefaultConfigs {
public:
    void Describe(Engine::Fields& fields);

    void SetDefaultConfigs(RemoteConfigService& service) const;
    void PreloadConfigs(RemoteConfigService& service) const;
    /// Every record goes by the name of its class, so there is no alias to set.
    void SetConfigAlias(RemoteConfigService&) const {}

private:
    Engine::Asset<GadsmeDefaultConfig> _gadsmeDefaultConfig;
};

/// Starts remote configuration. Nothing has to wait for it: the defaults serve meanwhile.
class RemoteConfigInitializer final : public Engine::Owner {
public:
    RemoteConfigInitializer(const DefaultConfigs& defaultConfigs,
                            RemoteConfigService& configService)
        : _defaultConfigs(defaultConfigs), _configService(configService) {}

    void Initialize();
    /// At once, if the service is initialised already.
    void InvokeAfterInitialization(std::function<void()> callback);

    Engine::Signal<> OnInitAction;  ///< Raised once, after the records are preloaded.

private:
    void OnInitCallback(RemoteConfigService& service);

    DefaultConfigs _defaultConfigs;
    RemoteConfigService& _configService;
};

}  // namespace Game

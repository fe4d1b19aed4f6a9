/*
 * Registers the built-in default, starts the adapters, and once all have started preloads the
 * records and releases the callbacks that were waiting.
 */
#include "services/remote_config/remote_config_initializer.h"

#include "services/in_game_ads/gadsme_remote_config.h"
#include "services/remote_config/remote_config_extensions.h"

namespace Game {

void DefaultConfigs::Describe(Engine::Fields& fields) {
    fields.Required("gadsmeDefaultConfig", _gadsmeDefaultConfig);
}

void DefaultConfigs::SetDefaultConfigs(RemoteConfigService& service) const {
    if (_gadsmeDefaultConfig) {
        service.AddDefaultConfig(*_gadsmeDefaultConfig);
    }
}

void DefaultConfigs::PreloadConfigs(RemoteConfigService& service) const {
    service.PreloadConfig<GadsmeRemoteConfig>(LogRemoteConfig::LogExceptions);
}

void RemoteConfigInitializer::Initialize() {
    // The defaults go in before the adapters start, so that look-ups can fall back on them during
    // the passes.
    _defaultConfigs.SetDefaultConfigs(_configService);
    _configService.OnInitInfo.Subscribe(this, LogRemoteConfig::LogInitInfo);
    // The handle makes the callback do nothing if this object is gone by the time the last adapter
    // has started.
    _configService.InitAdapters([self = Engine::Handle(this)](RemoteConfigService& service) {
        if (self) {
            self->OnInitCallback(service);
        }
    });
}

void RemoteConfigInitializer::InvokeAfterInitialization(std::function<void()> callback) {
    if (_configService.IsInitialized()) {
        callback();
    } else {
        OnInitAction.Subscribe(this, std::move(callback));
    }
}

void RemoteConfigInitializer::OnInitCallback(RemoteConfigService& service) {
    _defaultConfigs.PreloadConfigs(service);
    OnInitAction();
    // The service already counts as initialised here, so a callback given to
    // InvokeAfterInitialization meanwhile runs at once and is not lost to Clear.
    OnInitAction.Clear();
}

}  // namespace Game

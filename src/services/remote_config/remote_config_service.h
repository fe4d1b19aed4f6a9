#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "services/remote_config/remote_config_cache.h"
#include "services/remote_config/remote_config_loader.h"

namespace Pelta::RemoteConfig {

/// Configuration records by class, fetched where possible and built in where not. No look-up ever
/// waits; each returns null if it finds nothing.
class RemoteConfigService final {
public:
    using InitCallback = std::function<void(RemoteConfigService&)>;

    RemoteConfigService(const RemoteConfigAdapters& adapters, const RemoteConfigSettings& settings)
        : _remoteConfigLoader(adapters, settings), _remoteConfigSettings(settings) {}

    /// Every adapter has started.
    bool IsInitialized() const { return _isInitialized; }
    /// Keeps trying until every adapter has started, and then calls back. Throws if it is already
    /// doing so; once initialised, it calls back at once.
    void InitAdapters(InitCallback onInitCallback);
    void Dispose() { _remoteConfigLoader.Dispose(); }

    template <Record T>
    RemoteConfigService& AddDefaultConfig(const IDefaultConfig<T>& defaultConfig) {
        _defaultConfigCache.CacheConfig(defaultConfig.GetConfig());
        if (defaultConfig.IsPriority()) {
            _priorityConfigCache.CacheConfig(defaultConfig.GetConfig());
        }
        return *this;
    }

    template <Record T>
    RemoteConfigService& SetConfigAlias(std::string alias) {
        _remoteConfigNames.SetConfigAlias<T>(std::move(alias));
        return *this;
    }

    /// A priority default, else the record loaded earlier, else a fresh one, else the default.
    template <Record T>
    std::shared_ptr<const T> TryGetConfig(const ExceptionsCallback& exceptionsCallback = {}) {
        if (auto config = _priorityConfigCache.TryGetConfig<T>()) {
            return config;
        }
        if (auto config = _loadedConfigCache.TryGetConfig<T>()) {
            return config;
        }
        if (auto config = TryLoadConfig<T>(exceptionsCallback)) {
            return config;
        }
        return _defaultConfigCache.TryGetConfig<T>();
    }

    /// A fresh record, which is kept for later look-ups.
    template <Record T>
    std::shared_ptr<const T> TryLoadConfig(const ExceptionsCallback& exceptionsCallback = {}) {
        std::shared_ptr<const T> config = Load<T>(exceptionsCallback);
        if (config) {
            _loadedConfigCache.CacheConfig(config);
        }
        return config;
    }

    template <Record T>
    bool PreloadConfig(const ExceptionsCallback& exceptionsCallback = {}) {
        return _priorityConfigCache.TryGetConfig<T>() || TryLoadConfig<T>(exceptionsCallback);
    }

    /// A fresh record, if its version is higher than that of the one loaded earlier.
    template <Record T>
    std::shared_ptr<const T> TryUpdateConfig(const ExceptionsCallback& exceptionsCallback = {}) {
        if (_priorityConfigCache.TryGetConfig<T>()) {
            return nullptr;
        }
        const auto loaded = _loadedConfigCache.TryGetConfig<T>();
        std::shared_ptr<const T> fresh = Load<T>(exceptionsCallback);
        if (!fresh || (loaded && fresh->Version() <= loaded->Version())) {
            return nullptr;
        }
        _loadedConfigCache.CacheConfig(fresh);
        return fresh;
    }

    /// Raised after each pass over the adapters.
    Engine::Signal<const std::vector<AdapterInitInfo>&> OnInitInfo;

private:
    template <Record T>
    std::shared_ptr<const T> Load(const ExceptionsCallback& exceptionsCallback) {
        const RecordReader read = [](std::string rawData) -> RecordPointer {
            auto record = std::make_shared<T>();
            record->Read(std::move(rawData));
            return record;
        };
        return std::static_pointer_cast<const T>(_remoteConfigLoader.TryLoadConfig(
            _remoteConfigNames.GetConfigName<T>(), read, exceptionsCallback));
    }

    void StartPass(int delay);
    void HandlePass(const std::vector<AdapterInitInfo>& infos);

    RemoteConfigLoader _remoteConfigLoader;
    RemoteConfigSettings _remoteConfigSettings;
    RemoteConfigNames _remoteConfigNames;
    RemoteConfigCache _loadedConfigCache;
    RemoteConfigCache _defaultConfigCache;
    RemoteConfigCache _priorityConfigCache;
    InitCallback _onInitCallback;
    bool _initStarted = false;
    bool _isInitialized = false;
};

}  // namespace Pelta::RemoteConfig

namespace Game {
using Pelta::RemoteConfig::RemoteConfigService;
}

/*
 * Repeats passes over the adapters until as many have started as exist, then marks the service
 * initialised and calls back. StartPass and HandlePass lead to each other through the loader, with
 * a delay between passes.
 */
#include "services/remote_config/remote_config_service.h"

#include <stdexcept>

namespace Pelta::RemoteConfig {

void RemoteConfigService::InitAdapters(InitCallback onInitCallback) {
    if (_initStarted) {
        throw std::logic_error("Init process has already started");
    }
    if (_isInitialized) {
        if (onInitCallback) {
            onInitCallback(*this);
        }
        return;
    }
    _initStarted = true;
    _onInitCallback = std::move(onInitCallback);
    StartPass(0);
}

void RemoteConfigService::StartPass(int delay) {
    _remoteConfigLoader.InitAdapters([this](const auto& infos) { HandlePass(infos); }, delay);
}

void RemoteConfigService::HandlePass(const std::vector<AdapterInitInfo>& infos) {
    OnInitInfo(infos);
    // With no adapters, 0 < 0 is false, so the first pass completes the start.
    if (_remoteConfigLoader.SuccessInitAdaptersCount() < _remoteConfigLoader.AdaptersCount()) {
        // At least a frame passes, so that an adapter that fails at once cannot hang the game.
        StartPass(std::max(_remoteConfigSettings.adaptersInitInterval, 1));
        return;
    }
    _initStarted = false;
    _isInitialized = true;
    // Moved out before the call, with both flags already updated, so the callback may call
    // InitAdapters again without an exception.
    if (const InitCallback callback = std::exchange(_onInitCallback, {})) {
        callback(*this);
    }
}

}  // namespace Pelta::RemoteConfig

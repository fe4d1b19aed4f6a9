/*
 * Runs passes that start the adapters, and loads records from those that have started. While
 * _initStarted is set, a second pass is refused and look-ups return null.
 */
#include "services/remote_config/remote_config_loader.h"

#include <algorithm>

namespace Pelta::RemoteConfig {

void RemoteConfigLoader::InitAdapters(PassCallback callback, int delay) {
    if (!std::exchange(_initStarted, true)) {
        AsyncInitAdapters(std::move(callback), delay);
    }
}

RecordPointer RemoteConfigLoader::TryLoadConfig(const std::string& configName, RecordReader read,
                                                const ExceptionsCallback& exceptionsCallback) {
    if (_initStarted) {
        return nullptr;
    }
    // Shared, because a load that is still waiting may keep its copy of addException after this
    // call returns.
    const auto errors = std::make_shared<std::vector<std::string>>();
    const auto addException = [errors](std::string error) { errors->push_back(std::move(error)); };
    Engine::CancellationSource unfinished;
    RecordPointer record;
    for (const auto& adapter : _successInitAdapters) {
        // In Parallel mode each started adapter is asked, yet the first record in adapter order
        // wins: if the second and third both have it, the second's is returned.
        if (record && _remoteConfigSettings.configLoadType == ConfigLoadType::Sequential) {
            break;
        }
        const auto load =
            adapter->AsyncLoadConfig(configName, read, addException, unfinished.Token());
        if (!record && load.IsDone()) {
            record = load.Result();
        }
    }
    unfinished.Cancel();

    if (exceptionsCallback) {
        exceptionsCallback(*errors);
    }
    return record;
}

void RemoteConfigLoader::Dispose() {
    _cancelToken.Cancel();
    _successInitAdapters.clear();
    _adapters.clear();
}

Engine::Task RemoteConfigLoader::AsyncInitAdapters(PassCallback callback, int delay) {
    const Engine::CancellationToken token = _cancelToken.Token();
    if (delay > 0) {
        co_await Engine::UnscaledDelay(float(delay) / 1000.0f, token);
    }
    std::vector<AdapterInitInfo> infos;
    // Goes over a copy, since Dispose may clear _adapters while an adapter is starting.
    for (const auto& adapter : RemoteConfigAdapters(_adapters)) {
        if (std::ranges::count(_successInitAdapters, adapter) > 0) {
            continue;
        }
        infos.push_back(co_await InitAdapter(adapter));
        // Dispose ran during the wait: the callback is not called, and _initStarted stays set, so
        // no later pass or load begins.
        if (token.IsCancelled()) {
            co_return;
        }
        if (infos.back().adapterInitState == AdapterInitState::Success) {
            _successInitAdapters.push_back(adapter);
        }
    }
    // Cleared before the callback, which may ask for the next pass or load records; with the flag
    // still set, both would do nothing.
    _initStarted = false;
    callback(infos);
}

Engine::TaskOf<AdapterInitInfo> RemoteConfigLoader::InitAdapter(
    std::shared_ptr<IRemoteConfigAdapter> adapter) {
    AdapterInitInfo info{Engine::Type::Of(*adapter), AdapterInitState::Failure, {}};
    try {
        info.adapterInitState = co_await adapter->AsyncInit(_cancelToken.Token());
    } catch (const std::exception& error) {
        info.exception = error.what();
    }
    co_return info;
}

}  // namespace Pelta::RemoteConfig

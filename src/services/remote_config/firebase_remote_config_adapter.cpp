/*
 * Serves record texts from the remote values service. AsyncInit fetches and activates them once,
 * AsyncLoadConfig then reads one named text without suspending, and the update handler activates
 * values that arrive later.
 */
#include "services/remote_config/firebase_remote_config_adapter.h"

#include <stdexcept>

namespace Pelta::RemoteConfig {

FirebaseRemoteConfigAdapter::FirebaseRemoteConfigAdapter(Game::IRemoteValues& values)
    : _values(values) {
    values.OnConfigUpdated.Subscribe(this, &FirebaseRemoteConfigAdapter::ConfigUpdatedHandler);
}

Engine::TaskOf<AdapterInitState> FirebaseRemoteConfigAdapter::AsyncInit(
    Engine::CancellationToken token) {
    const Engine::Task fetch = _values.Fetch(/*cacheExpirationSeconds=*/0.0f);
    // Polls instead of awaiting the fetch itself, so that cancelling the token ends the wait while
    // the fetch still runs.
    co_await Engine::WaitUntil([&] { return !fetch.IsRunning() || token.IsCancelled(); });
    if (!fetch.IsDone() || token.IsCancelled()) {
        throw std::runtime_error("Load uncompleted: Status 'Cancelled'");
    }
    co_await fetch;  // Passes its error on, if it has failed.

    if (!_values.HasLastFetchSucceeded()) {
        co_return AdapterInitState::Failure;
    }
    co_await _values.Activate();
    co_return AdapterInitState::Success;
}

Engine::TaskOf<RecordPointer> FirebaseRemoteConfigAdapter::AsyncLoadConfig(
    std::string configName, RecordReader read, AddException addException,
    Engine::CancellationToken) {
    try {
        co_return read(_values.GetText(configName));
    } catch (const std::exception& error) {
        // A text that cannot be read becomes a message and a null record, so the caller can go on
        // to its next adapter.
        addException(configName + ": " + error.what());
        co_return nullptr;
    }
}

void FirebaseRemoteConfigAdapter::ConfigUpdatedHandler(bool hasError) {
    if (!hasError) {
        _values.Activate();
    }
}

}  // namespace Pelta::RemoteConfig

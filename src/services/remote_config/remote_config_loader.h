#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/remote_config/remote_config_adapter.h"
#include "services/remote_config/remote_config_settings.h"

namespace Pelta::RemoteConfig {

/// Starts the adapters, and asks those that have started for records.
class RemoteConfigLoader final : public Engine::Owner {
public:
    using PassCallback = std::function<void(const std::vector<AdapterInitInfo>&)>;

    RemoteConfigLoader(RemoteConfigAdapters adapters, RemoteConfigSettings settings)
        : _remoteConfigSettings(settings), _adapters(std::move(adapters)) {}

    int AdaptersCount() const { return int(_adapters.size()); }
    int SuccessInitAdaptersCount() const { return int(_successInitAdapters.size()); }

    /// After `delay` real milliseconds, tries each adapter that has not started yet. Does nothing
    /// while another pass is waiting or running.
    void InitAdapters(PassCallback callback, int delay);
    /// Null if no adapter has the record, and during a pass.
    RecordPointer TryLoadConfig(const std::string& configName, RecordReader read,
                                const ExceptionsCallback& exceptionsCallback);
    void Dispose();

private:
    Engine::Task AsyncInitAdapters(PassCallback callback, int delay);
    Engine::TaskOf<AdapterInitInfo> InitAdapter(std::shared_ptr<IRemoteConfigAdapter> adapter);

    RemoteConfigSettings _remoteConfigSettings;
    RemoteConfigAdapters _adapters;
    RemoteConfigAdapters _successInitAdapters;
    Engine::CancellationSource _cancelToken;
    bool _initStarted = false;
};

}  // namespace Pelta::RemoteConfig

/*
 * Declares an adapter that fetches the remote values at start and then serves records from them by
 * name; it holds the values by reference, so they must outlive it.
 */
#pragma once

#include <string>

#include "providers/remote_config/remote_values.h"
#include "services/remote_config/remote_config_adapter.h"

namespace Pelta::RemoteConfig {

/// Reads records from the remote-configuration service's named values.
class FirebaseRemoteConfigAdapter final : public IRemoteConfigAdapter, public Engine::Owner {
public:
    explicit FirebaseRemoteConfigAdapter(Game::IRemoteValues& values);

    Engine::TaskOf<AdapterInitState> AsyncInit(Engine::CancellationToken token) override;
    Engine::TaskOf<RecordPointer> AsyncLoadConfig(std::string configName, RecordReader read,
                                                  AddException addException,
                                                  Engine::CancellationToken token) override;

private:
    // An update that reports an error activates nothing.
    void ConfigUpdatedHandler(bool hasError);

    Game::IRemoteValues& _values;
};

}  // namespace Pelta::RemoteConfig

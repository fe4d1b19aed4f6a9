/*
 * Binds the remote configuration service over a Firebase adapter, and an eager initializer that
 * gets the default configs.
 */
#include "app/installers/remote_config_installer.h"

#include "services/remote_config/firebase_remote_config_adapter.h"

namespace Game {

void RemoteConfigInstaller::InstallBindings(Engine::Container& container) {
    using namespace Pelta::RemoteConfig;
    // The adapter is made here, because the service takes a ready list of adapters.
    const RemoteConfigAdapters adapters{container.Make<FirebaseRemoteConfigAdapter>()};
    container.Bind<RemoteConfigService>(adapters, _settings);
    container.Bind<RemoteConfigInitializer>(_defaultConfigs).Eager();
}

}  // namespace Game

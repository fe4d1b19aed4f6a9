/*
 * Binds the services that find, group and load assets, each under its interface.
 */
#include "app/installers/resource_installer.h"

#include "foundation/assets/asset_group_repository.h"
#include "foundation/assets/resources_service.h"
#include "foundation/pools/game_object_pools_service.h"

namespace Game {

void ResourceInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<AddressablesService>().As<IAddressablesService>();
    container.Bind<AssetGroupRepository>().As<IAssetGroupRepository>();
    // Eager, so that the service holding the preload config exists before anything requests it.
    container.Bind<ResourcesService>(_preloadConfig).As<IResourcesService>().Eager();
}

}  // namespace Game

/*
 * Binds the factory of pools and the service that keeps them, each to be requested by its
 * interface.
 */
#include "app/installers/pool_installer.h"

#include "foundation/pools/game_object_pools_service.h"
#include "foundation/pools/pool_factory.h"

namespace Game {

void PoolInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<DiPoolFactory>().As<IPoolFactory>();
    container.Bind<GameObjectPoolsService>().As<IGameObjectPoolsService>();
}

}  // namespace Game

/*
 * Binds the shop controller that the scene supplies, and the store service under its interface.
 */
#include "app/installers/store_installer.h"

#include "flow/shop/store_service.h"

namespace Game {

void StoreInstaller::Describe(Engine::Fields& fields) {
    fields.Required("shopController", _shopController);
}

void StoreInstaller::InstallBindings(Engine::Container& container) {
    container.BindInstance(_shopController);
    container.Bind<StoreService>().As<IStoreService>();
}

}  // namespace Game

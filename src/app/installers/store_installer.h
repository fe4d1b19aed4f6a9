#pragma once

#include "engine/scene/installer.h"
#include "flow/shop/shop_controller.h"

namespace Game {

/// Binds the shop's stage and the service that opens it.
class StoreInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override;
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Handle<ShopController> _shopController;
};

}  // namespace Game

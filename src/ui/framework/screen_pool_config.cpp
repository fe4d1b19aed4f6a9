/*
 * Indexes the view pools by view class, reading the classes off the pool templates once, at
 * construction, so that a lookup needs no template.
 */
#include "ui/framework/screen_pool_config.h"

#include <stdexcept>

#include "foundation/utilities/guards.h"
#include "ui/framework/screen_view.h"

namespace Game {

ScreenViewPoolConfigRepository::ScreenViewPoolConfigRepository(
    const ScreenViewPoolConfigCollection& collection) {
    for (const auto& config : collection.Configs()) {
        const std::optional<Engine::Type> viewType =
            ThrowIfNull(config).Prefab().FindComponentType(Engine::Type::Of<ScreenView>());
        // A template without a `ScreenView` gives no key to file its pool under, so it stops
        // construction.
        if (!viewType) {
            throw std::invalid_argument("Pool " + config->PoolName() + " has no ScreenView");
        }
        _configs.Add(*viewType, config);
    }
}

const IGameObjectPoolConfig* ScreenViewPoolConfigRepository::TryGetConfig(
    Engine::Type viewType) const {
    const auto* config = _configs.Find(viewType);
    return config ? config->get() : nullptr;
}

}  // namespace Game

/*
 * Holds the lists that a config names for preloading and hands them out as read-only references,
 * which last as long as the config does. ResourcesService goes through the pools in their listed
 * order.
 */
#pragma once

#include <vector>

#include "engine/scene/addressables.h"
#include "foundation/pools/game_object_pool_config.h"

namespace Game {

/// What may be made ready ahead of use.
class PreloadResourcesConfig final : public Engine::Config {
public:
    using PoolConfigs = std::vector<Engine::Asset<ScriptableGameObjectPoolConfig>>;

    void Describe(Engine::Fields& fields) override {
        fields("preloadPools", _preloadPools);
        fields("preloadReferences", _preloadReferences);
    }

    const PoolConfigs& PreloadPools() const { return _preloadPools; }
    const std::vector<Engine::AssetReference>& PreloadReferences() const {
        return _preloadReferences;
    }

private:
    // Shared pointers, so the pool configs live at least as long as this config. A null entry
    // makes ResourcesService::PreloadPools throw.
    PoolConfigs _preloadPools;
    std::vector<Engine::AssetReference> _preloadReferences;
};

}  // namespace Game

/*
 * Maps a pool's content fields to its settings, works out its name, and checks the sizes when they
 * are asked for, not when they are read.
 */
#include "foundation/pools/game_object_pool_config.h"

#include <stdexcept>

namespace Game {

void ScriptableGameObjectPoolConfig::Describe(Engine::Fields& fields) {
    fields("poolName", _poolName);
    fields("prefab", _prefab);
    fields("initialCapacity", _settings.InitialCapacity);
    fields("maxCapacity", _settings.MaxCapacity);
    fields("sizeIncrementStep", _settings.SizeIncrementStep);
    fields("detectInitialCapacityShortage", _settings.DetectInitialCapacityShortage);
}

std::string ScriptableGameObjectPoolConfig::PoolName() const {
    // An explicit name wins. With neither a name nor a prefab the result is empty.
    if (!_poolName.empty() || !_prefab) {
        return _poolName;
    }
    return _prefab.Path().empty() ? _prefab.Name() : _prefab.Path();
}

PoolSettings ScriptableGameObjectPoolConfig::GetPoolSettings() const {
    try {
        _settings.CheckSettings();
    } catch (const std::exception& error) {
        // The check's own message does not have to name the pool, so it is wrapped in one that
        // does.
        throw std::runtime_error(Engine::Format(
            "PoolSettings exception in pool: {0}. Exception: {1}", PoolName(), error.what()));
    }
    return _settings;
}

}  // namespace Game

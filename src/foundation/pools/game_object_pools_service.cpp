/*
 * Keeps one pool for each name and routes objects between callers and pools. Get() creates a pool
 * on first use, and PrepareConfig() does so ahead of time. On release, the PoolObject marker on
 * the instance supplies the name of the pool it goes back to. Lookups that need a pool go through
 * RequirePool(), which throws for an unknown name.
 */
#include "foundation/pools/game_object_pools_service.h"

#include <stdexcept>

#include "foundation/pools/pool_factory.h"

namespace Game {

void GameObjectPoolsService::PrepareConfig(const IGameObjectPoolConfig& poolConfig) {
    const std::string name = poolConfig.PoolName();
    if (HasPool(name)) {
        throw std::invalid_argument(
            "Object pool has already been prepared by pool name, PoolName: " + name);
    }
    if (!poolConfig.Prefab()) {
        throw std::invalid_argument(
            "Prefab is null. Add a prefab to the appropriate field of the inspector, PoolName: " +
            name);
    }
    // The pool is created before anything is stored, so a factory that throws leaves no entry
    // under the name.
    _pools.emplace(name, _poolFactory.CreateObjectPool(poolConfig));
}

Engine::SceneObject& GameObjectPoolsService::Get(const IGameObjectPoolConfig& poolConfig) {
    const std::string name = poolConfig.PoolName();
    // Only the name is compared. If a pool of that name exists, it serves the request and this
    // config's prefab and sizes are not consulted.
    if (!HasPool(name)) {
        PrepareConfig(poolConfig);
    }
    return *RequirePool(name)->Get();
}

void GameObjectPoolsService::Release(Engine::SceneObject& instance) {
    auto* marker = instance.GetComponent<GameObjectPools::PoolObject>();
    if (!marker) {
        throw std::invalid_argument(
            "Error releasing gameObject to the pool, instance does't contain PoolObject, "
            "gameObject name: " +
            instance.Name());
    }
    Release(*marker);
}

void GameObjectPoolsService::Release(GameObjectPools::PoolObject& poolObject) {
    // After Dispose() the map is empty and RequirePool() would throw, so late releases are ignored
    // instead.
    if (!_isDisposed) {
        RequirePool(poolObject.PoolName)->Release(poolObject.GetObject());
    }
}

void GameObjectPoolsService::ReleaseAllActive() {
    // Iterates over a copy of the map, so pools may be added or removed during the loop without
    // invalidating it.
    for (const auto& [name, pool] : std::map(_pools)) {
        pool->ReleaseAllActive();
    }
}

void GameObjectPoolsService::ReleaseAllActive(const std::string& poolName) {
    RequirePool(poolName)->ReleaseAllActive();
}

void GameObjectPoolsService::DestroyPool(const std::string& poolName) {
    if (HasPool(poolName)) {
        // The pool is disposed of while still in the map, so a lookup by its name during disposal
        // still finds it.
        RequirePool(poolName)->Dispose();
        _pools.erase(poolName);
    }
}

bool GameObjectPoolsService::HasFreeObject(const std::string& poolName) const {
    return HasPool(poolName) && RequirePool(poolName)->CountInactive() > 0;
}

bool GameObjectPoolsService::IsFree(Engine::SceneObject& object) const {
    const auto* marker = object.GetComponent<GameObjectPools::PoolObject>();
    // HasPool() has to come first, because RequirePool() throws for a missing name. An object
    // without a marker, or whose pool is gone, counts as not free.
    return marker && HasPool(marker->PoolName) &&
           RequirePool(marker->PoolName)->IsFree(Engine::Handle<Engine::SceneObject>(object));
}

bool GameObjectPoolsService::HasPool(const std::string& poolName) const {
    return _pools.contains(poolName);
}

void GameObjectPoolsService::Dispose() {
    // The flag is set first, so objects released while the pools are being disposed of are
    // ignored.
    _isDisposed = true;
    // The map is emptied before the first pool is disposed of, so nothing that runs meanwhile can
    // find a half-disposed pool by name.
    for (const auto& [name, pool] : std::exchange(_pools, {})) {
        pool->Dispose();
    }
}

GameObjectPoolsService::SharedPool GameObjectPoolsService::RequirePool(
    const std::string& poolName) const {
    const auto found = _pools.find(poolName);
    if (found == _pools.end()) {
        throw std::invalid_argument("There is no pool with that name, PoolName: " + poolName);
    }
    return found->second;
}

}  // namespace Game

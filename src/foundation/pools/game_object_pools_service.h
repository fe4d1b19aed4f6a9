#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/scene_object.h"
#include "foundation/pools/game_object_pool_config.h"
#include "foundation/pools/pool_marker.h"

namespace Game {

class IPoolFactory;
template <class T>
class IPool;

/// Named pools of scene objects. An object keeps whatever its last user left on it, including its
/// size in the world: taking it back re-parents it with its world pose.
class IGameObjectPoolsService {
public:
    virtual ~IGameObjectPoolsService() = default;

    /// Fills a pool ahead of use. Throws if one of that name exists.
    virtual void PrepareConfig(const IGameObjectPoolConfig& poolConfig) = 0;

    /// An active object at the origin, not turned. The pool is prepared on first use.
    virtual Engine::SceneObject& Get(const IGameObjectPoolConfig& poolConfig) = 0;

    /// The `T` on such an object. Throws if it has none.
    template <class T>
    T& Get(const IGameObjectPoolConfig& poolConfig) {
        return Get(poolConfig).RequireComponent<T>();
    }

    /// Deactivates it. Throws for an object that no pool has handed out.
    virtual void Release(Engine::SceneObject& instance) = 0;
    virtual void Release(GameObjectPools::PoolObject& poolObject) = 0;
    virtual void ReleaseAllActive() = 0;
    virtual void ReleaseAllActive(const std::string& poolName) = 0;

    /// Destroys its objects, also those that are handed out.
    virtual void DestroyPool(const std::string& poolName) = 0;
    virtual bool HasFreeObject(const std::string& poolName) const = 0;
    /// A pool made it, and keeps it for its next use.
    virtual bool IsFree(Engine::SceneObject& object) const = 0;
    virtual bool HasPool(const std::string& poolName) const = 0;
};

class GameObjectPoolsService final : public IGameObjectPoolsService {
public:
    explicit GameObjectPoolsService(IPoolFactory& poolFactory) : _poolFactory(poolFactory) {}

    using IGameObjectPoolsService::Get;

    void PrepareConfig(const IGameObjectPoolConfig& poolConfig) override;
    Engine::SceneObject& Get(const IGameObjectPoolConfig& poolConfig) override;
    void Release(Engine::SceneObject& instance) override;
    void Release(GameObjectPools::PoolObject& poolObject) override;
    void ReleaseAllActive() override;
    void ReleaseAllActive(const std::string& poolName) override;
    void DestroyPool(const std::string& poolName) override;
    bool HasFreeObject(const std::string& poolName) const override;
    bool IsFree(Engine::SceneObject& object) const override;
    bool HasPool(const std::string& poolName) const override;

    /// Destroys every pooled object. Whatever is given back from then on is already gone.
    void Dispose();

private:
    /// Shared, because an object may destroy its own pool while that switches it on or off.
    using SharedPool = std::shared_ptr<IPool<Engine::Handle<Engine::SceneObject>>>;

    SharedPool RequirePool(const std::string& poolName) const;

    IPoolFactory& _poolFactory;
    std::map<std::string, SharedPool> _pools;
    bool _isDisposed = false;
};

}  // namespace Game

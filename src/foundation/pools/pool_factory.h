#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/scene_object.h"
#include "foundation/pools/game_object_pool_config.h"
#include "foundation/pools/pool.h"

namespace Game {

using GameObjectPool = IPool<Engine::Handle<Engine::SceneObject>>;

class IPoolFactory {
public:
    using CreatedCallback = std::function<void(Engine::SceneObject&)>;

    virtual ~IPoolFactory() = default;

    virtual std::unique_ptr<GameObjectPool> CreateObjectPool(
        const IGameObjectPoolConfig& poolConfig, CreatedCallback onObjectCreated = {}) = 0;
};

/// Makes pools whose objects are injected once, when they are made, and wait inactive under one
/// root object of the main scene.
class DiPoolFactory final : public IPoolFactory {
public:
    DiPoolFactory();

    std::unique_ptr<GameObjectPool> CreateObjectPool(const IGameObjectPoolConfig& poolConfig,
                                                     CreatedCallback onObjectCreated = {}) override;

private:
    Engine::Handle<Engine::Transform> _poolParent;
};

}  // namespace Game

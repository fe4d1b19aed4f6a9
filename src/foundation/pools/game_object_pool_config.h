#pragma once

#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/template.h"
#include "foundation/pools/pool_settings.h"

namespace Game {

/// Describes a pool of copies of one template. Configs of one name share a pool.
class IGameObjectPoolConfig {
public:
    virtual ~IGameObjectPoolConfig() = default;

    virtual std::string PoolName() const = 0;
    virtual const Engine::Template& Prefab() const = 0;
    /// Throws, naming the pool, if the sizes are wrong.
    virtual PoolSettings GetPoolSettings() const = 0;
};

/// A pool as content gives it. Derive from it to add fields.
///
///     {"poolName": "Key", "prefab": "templates/key.json", "initialCapacity": 1, "maxCapacity": 1,
///      "sizeIncrementStep": 1, "detectInitialCapacityShortage": true}
///
/// Those sizes are the defaults. Without "poolName", the pool is named after its template.
class ScriptableGameObjectPoolConfig : public Engine::Config, public IGameObjectPoolConfig {
public:
    void Describe(Engine::Fields& fields) override;

    std::string PoolName() const override;
    const Engine::Template& Prefab() const override { return _prefab; }
    PoolSettings GetPoolSettings() const override;

private:
    std::string _poolName;
    Engine::Template _prefab;
    PoolSettings _settings{.InitialCapacity = 1, .MaxCapacity = 1};
};

/// A pool whose template has a `T` on its root.
template <class T>
class ScriptableComponentObjectPoolConfig : public ScriptableGameObjectPoolConfig {
public:
    Engine::TemplateOf<T> GenericPrefab() const {
        Engine::TemplateOf<T> prefab;
        prefab.Template::operator=(Prefab());
        return prefab;
    }
};

}  // namespace Game

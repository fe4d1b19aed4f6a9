#pragma once

#include <vector>

#include "foundation/pools/game_object_pool_config.h"
#include "foundation/types/nearest_type_map.h"

namespace Game {

class ScreenView;

/// The pool of one screen's view.
class ScreenViewObjectPoolConfig final : public ScriptableComponentObjectPoolConfig<ScreenView> {};

class ScreenViewPoolConfigCollection final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override { fields("configs", _configs); }
    const std::vector<Engine::Asset<ScreenViewObjectPoolConfig>>& Configs() const {
        return _configs;
    }

private:
    std::vector<Engine::Asset<ScreenViewObjectPoolConfig>> _configs;
};

class IScreenViewPoolConfigRepository {
public:
    virtual ~IScreenViewPoolConfigRepository() = default;
    /// The pool of that view class, else of its nearest base; null if there is none.
    virtual const IGameObjectPoolConfig* TryGetConfig(Engine::Type viewType) const = 0;
};

class ScreenViewPoolConfigRepository final : public IScreenViewPoolConfigRepository {
public:
    /// Throws if two templates have the same view class, or one has no view on its root.
    explicit ScreenViewPoolConfigRepository(const ScreenViewPoolConfigCollection& collection);

    const IGameObjectPoolConfig* TryGetConfig(Engine::Type viewType) const override;

private:
    NearestTypeMap<Engine::Asset<ScreenViewObjectPoolConfig>> _configs;
};

}  // namespace Game

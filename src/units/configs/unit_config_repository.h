#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace Game {

class UnitConfig;
struct UnitConfigCollection;

class IUnitConfigRepository {
public:
    using Filter = std::function<bool(const UnitConfig&)>;

    virtual ~IUnitConfigRepository() = default;

    /// Null for an unknown id.
    virtual const UnitConfig* TryGetConfig(const std::string& id) const = 0;
    /// The ids of the configs that pass, in the collection's order.
    virtual std::vector<std::string> GetConfigs(const Filter& filter) const = 0;
};

class UnitConfigRepository final : public IUnitConfigRepository {
public:
    /// Throws if two configs have one id.
    explicit UnitConfigRepository(const UnitConfigCollection& collection);

    const UnitConfig* TryGetConfig(const std::string& id) const override;
    std::vector<std::string> GetConfigs(const Filter& filter) const override;

private:
    std::vector<Engine::Asset<UnitConfig>> _configs;
};

}  // namespace Game

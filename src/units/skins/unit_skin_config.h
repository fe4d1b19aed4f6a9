#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/assets/asset_id.h"
#include "foundation/pools/game_object_pool_config.h"
#include "units/skins/skin_type.h"

namespace Game {

class SkinView;
using SkinViewPoolConfig = ScriptableComponentObjectPoolConfig<SkinView>;

/// The materials of one renderer, slot by slot.
struct MaterialInfo {
    void Describe(Engine::Fields& fields) { fields("materialIds", MaterialIdList); }

    std::vector<AssetId> MaterialIdList;
};

struct UnitSkinViewConfig {
    void Describe(Engine::Fields& fields);

    SkinType Type = SkinType::None;
    std::vector<MaterialInfo> MaterialMap;  ///< In the order of the view's renderers.
    Engine::Asset<SkinViewPoolConfig> PoolConfig;
};

/// A unit's look. Its name is its id.
class UnitSkinConfig final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override;

    const std::string& Id() const { return Name(); }

    std::vector<UnitSkinViewConfig> ViewConfigs;  ///< At most one of each type.
    Rgba32 FootprintColor;
};

struct UnitSkinConfigCollection final : Engine::Config {
    void Describe(Engine::Fields& fields) override { fields("configs", Configs); }

    std::vector<Engine::Asset<UnitSkinConfig>> Configs;
};

class IUnitSkinConfigRepository {
public:
    virtual ~IUnitSkinConfigRepository() = default;

    /// Null for an unknown id.
    virtual const UnitSkinConfig* TryGet(const std::string& skinId) const = 0;
};

class UnitSkinConfigRepository final : public IUnitSkinConfigRepository {
public:
    /// Throws if two configs have one id.
    explicit UnitSkinConfigRepository(const UnitSkinConfigCollection& collection);

    const UnitSkinConfig* TryGet(const std::string& skinId) const override;

private:
    std::map<std::string, Engine::Asset<UnitSkinConfig>> _configs;
};

}  // namespace Game

/*
 * Reads skin configs and indexes them by id for lookup. Duplicates are refused at both levels: two
 * views of one type while a config is read, and two configs of one id when the repository is
 * built.
 */
#include "units/skins/unit_skin_config.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

void UnitSkinViewConfig::Describe(Engine::Fields& fields) {
    fields.Required("type", Type);
    fields("materialInfos", MaterialMap);
    fields.Required("poolConfig", PoolConfig);
}

void UnitSkinConfig::Describe(Engine::Fields& fields) {
    fields("viewConfigs", ViewConfigs);
    fields("footprintColor", FootprintColor);
    for (const UnitSkinViewConfig& view : ViewConfigs) {
        // The count includes the view itself, so 1 is normal and 2 means a duplicate.
        if (std::ranges::count(ViewConfigs, view.Type, &UnitSkinViewConfig::Type) > 1) {
            throw Engine::DataError(Engine::Format("two views of type {0}", view.Type));
        }
    }
}

UnitSkinConfigRepository::UnitSkinConfigRepository(const UnitSkinConfigCollection& collection) {
    for (const Engine::Asset<UnitSkinConfig>& config : collection.Configs) {
        // emplace leaves an existing entry alone and reports false, which reveals the second
        // config.
        if (!_configs.emplace(config->Id(), config).second) {
            throw std::invalid_argument("Two skin configs are named " + config->Id());
        }
    }
}

const UnitSkinConfig* UnitSkinConfigRepository::TryGet(const std::string& skinId) const {
    const auto found = _configs.find(skinId);
    return found != _configs.end() ? found->second.get() : nullptr;
}

}  // namespace Game

/*
 * Builds a lookup from group and id to asset reference out of a config that is loaded on demand.
 * The constructor only requests the config, and Fill copies its entries into the map when it
 * arrives; until then each lookup gives null.
 */
#include "foundation/assets/asset_group_repository.h"

#include <stdexcept>

#include "foundation/assets/addressables_service.h"
#include "foundation/assets/asset_group_collection.h"

namespace Game {
namespace {

constexpr const char* ASSET_GROUPS_KEY = "Configs/AssetGroupCollection";

}  // namespace

AssetGroupRepository::AssetGroupRepository(IAddressablesService& addressablesService) {
    // Passing `this` as the caller ties the callback to the repository's life, so Fill cannot run
    // on a dead one.
    addressablesService.LoadAsset<AssetGroupCollection>(
        this, ASSET_GROUPS_KEY, [this](const auto& collection) { Fill(*collection); },
        [] { throw std::runtime_error("Failed to load AssetGroupCollection"); });
}

const Engine::AssetReference* AssetGroupRepository::TryGetAssetReference(
    AssetGroup group, const std::string& id) const {
    const auto found = _assetMap.find({group, id});
    // Points into the map, whose entries keep their address when others are added, and this class
    // removes none.
    return found == _assetMap.end() ? nullptr : &found->second;
}

void AssetGroupRepository::Fill(const AssetGroupCollection& collection) {
    for (const AssetGroupInfo& group : collection.Groups()) {
        for (const AssetInfo& info : group.Infos) {
            // The key is the pair, so "red" may be in both Texture and Material, but not twice in
            // Material, even across two listings of that group. Entries added before the duplicate
            // stay.
            if (!_assetMap.try_emplace({group.Group, info.Id}, info.Reference).second) {
                throw std::invalid_argument(AssetId{group.Group, info.Id}.ToString() +
                                            " is listed twice");
            }
        }
    }
}

}  // namespace Game

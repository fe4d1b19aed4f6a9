/*
 * Maps the asset list's config fields to its structs, one entry per asset inside one entry per
 * group.
 */
#include "foundation/assets/asset_group_collection.h"

namespace Game {

void AssetInfo::Describe(Engine::Fields& fields) {
    fields.Required("id", Id);
    fields.Required("reference", Reference);
}

void AssetGroupInfo::Describe(Engine::Fields& fields) {
    fields.Required("group", Group);
    // Not marked as required, unlike the group; `Infos` starts out empty, and an empty group adds
    // nothing to the repository.
    fields("infos", Infos);
}

}  // namespace Game

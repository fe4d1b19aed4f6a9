/*
 * Reads an asset's two-part name from config and formats it for messages.
 */
#include "foundation/assets/asset_id.h"

namespace Game {

void AssetId::Describe(Engine::Fields& fields) {
    // Neither field is marked as required here, whereas AssetInfo requires its id; the defaults
    // are UI and an empty id.
    fields("group", Group);
    fields("id", Id);
}

std::string AssetId::ToString() const {
    return Engine::Format("Asset [Group: {0} ID: {1}]", Group, Id);
}

}  // namespace Game

#pragma once

#include <string>

#include "engine/core/fields.h"

namespace Game {

enum class AssetGroup { UI, Texture, Prefab, Material };

/// How a config names an asset that is loaded on demand: {"group": "Material", "id": "red"}.
struct AssetId {
    AssetGroup Group = AssetGroup::UI;
    std::string Id;

    void Describe(Engine::Fields& fields);
    /// "Asset [Group: Material ID: red]".
    std::string ToString() const;
    bool operator==(const AssetId&) const = default;
};

}  // namespace Game

#pragma once

#include <string>
#include <vector>

#include "engine/scene/addressables.h"
#include "foundation/assets/asset_id.h"

namespace Game {

struct AssetInfo {
    std::string Id;
    Engine::AssetReference Reference;

    void Describe(Engine::Fields& fields);
};

struct AssetGroupInfo {
    AssetGroup Group = AssetGroup::UI;
    std::vector<AssetInfo> Infos;

    void Describe(Engine::Fields& fields);
};

/// Says which file each `AssetId` stands for. A group may be listed more than once.
class AssetGroupCollection final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override { fields("groups", _groups); }

    const std::vector<AssetGroupInfo>& Groups() const { return _groups; }

private:
    std::vector<AssetGroupInfo> _groups;
};

}  // namespace Game

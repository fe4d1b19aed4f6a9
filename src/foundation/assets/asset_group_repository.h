#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/scene/addressables.h"
#include "foundation/assets/asset_id.h"

namespace Game {

class AssetGroupCollection;
class IAddressablesService;

class IAssetGroupRepository {
public:
    virtual ~IAssetGroupRepository() = default;

    /// Null for a pair that is not listed.
    virtual const Engine::AssetReference* TryGetAssetReference(AssetGroup group,
                                                               const std::string& id) const = 0;
};

/// Starts loading the `AssetGroupCollection` when it is made, and knows nothing until a frame
/// later.
class AssetGroupRepository final : public IAssetGroupRepository, public Engine::Owner {
public:
    explicit AssetGroupRepository(IAddressablesService& addressablesService);

    const Engine::AssetReference* TryGetAssetReference(AssetGroup group,
                                                       const std::string& id) const override;

private:
    void Fill(const AssetGroupCollection& collection);

    std::map<std::pair<AssetGroup, std::string>, Engine::AssetReference> _assetMap;
};

}  // namespace Game

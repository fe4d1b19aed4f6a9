/*
 * Translates an AssetId into an asset reference through the group repository and passes it to the
 * addressables service, which does the loading and releasing. Loading and releasing share one
 * lookup and differ only in the error text. While the repository is still empty, each id counts as
 * unlisted and throws.
 */
#include "foundation/assets/resources_service.h"

#include "foundation/assets/asset_group_repository.h"
#include "foundation/assets/preload_resources_config.h"
#include "foundation/pools/game_object_pools_service.h"
#include "foundation/utilities/guards.h"

namespace Game {

// The four arguments are kept as references, so they have to outlive this service.
ResourcesService::ResourcesService(const PreloadResourcesConfig& preloadConfig,
                                   IGameObjectPoolsService& gameObjectPoolsService,
                                   IAddressablesService& addressablesService,
                                   IAssetGroupRepository& groupRepository)
    : _preloadConfig(preloadConfig),
      _gameObjectPoolsService(gameObjectPoolsService),
      _addressablesService(addressablesService),
      _groupRepository(groupRepository) {}

void ResourcesService::PreloadPools() {
    for (const auto& config : _preloadConfig.PreloadPools()) {
        // A null entry throws here and ends the loop, with the pools before it already prepared.
        _gameObjectPoolsService.PrepareConfig(ThrowIfNull(config));
    }
}

void ResourcesService::ReleaseAsset(const AssetId& id) {
    _addressablesService.ReleaseAsset(RequireReference(id, "Failed to release asset. {0}"));
}

const Engine::AssetReference& ResourcesService::ReferenceToLoad(const AssetId& id) const {
    return RequireReference(id, "Failed to load asset. {0}");
}

// `failure` is a format string whose {0} becomes the id. The result refers to the repository's own
// entry and is not a copy.
const Engine::AssetReference& ResourcesService::RequireReference(const AssetId& id,
                                                                 std::string_view failure) const {
    const auto* reference = _groupRepository.TryGetAssetReference(id.Group, id.Id);
    if (!reference) {
        throw std::runtime_error(Engine::Format(failure, id));
    }
    return *reference;
}

}  // namespace Game

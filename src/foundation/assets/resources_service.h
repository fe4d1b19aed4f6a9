#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "foundation/assets/addressables_service.h"
#include "foundation/assets/asset_id.h"

namespace Game {

class IAssetGroupRepository;
class IGameObjectPoolsService;
class PreloadResourcesConfig;

/// Loads assets by `AssetId`. An id that the collection does not list is an error.
class IResourcesService : public Engine::Owner {
public:
    /// Prepares every pool of the preload config.
    virtual void PreloadPools() = 0;

    /// Calls back at once if the asset is loaded, and never after `caller` has died. A failed load
    /// is logged as an error.
    template <class T>
    void LoadAsset(Engine::Owner* caller, const AssetId& id,
                   std::function<void(Engine::Asset<T>)> onCompleted) {
        Addressables().LoadAsset<T>(caller, ReferenceToLoad(id), std::move(onCompleted), [] {
            throw std::runtime_error("Failed to load resource. Type: " +
                                     Engine::Type::Of<T>().Name() + " Message: LoadAsset");
        });
    }

    /// Null if the load fails.
    template <class T>
    Engine::TaskOf<Engine::Asset<T>> LoadAssetAsync(AssetId id) {
        co_return co_await Addressables().LoadAssetAsync<T>(ReferenceToLoad(id));
    }

    virtual void ReleaseAsset(const AssetId& id) = 0;

private:
    virtual IAddressablesService& Addressables() const = 0;
    virtual const Engine::AssetReference& ReferenceToLoad(const AssetId& id) const = 0;
};

class ResourcesService final : public IResourcesService {
public:
    ResourcesService(const PreloadResourcesConfig& preloadConfig,
                     IGameObjectPoolsService& gameObjectPoolsService,
                     IAddressablesService& addressablesService,
                     IAssetGroupRepository& groupRepository);

    void PreloadPools() override;
    void ReleaseAsset(const AssetId& id) override;

private:
    IAddressablesService& Addressables() const override { return _addressablesService; }
    const Engine::AssetReference& ReferenceToLoad(const AssetId& id) const override;
    const Engine::AssetReference& RequireReference(const AssetId& id,
                                                   std::string_view failure) const;

    const PreloadResourcesConfig& _preloadConfig;
    IGameObjectPoolsService& _gameObjectPoolsService;
    IAddressablesService& _addressablesService;
    IAssetGroupRepository& _groupRepository;
};

}  // namespace Game

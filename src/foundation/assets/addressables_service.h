#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/core/task.h"
#include "engine/scene/addressables.h"

namespace Game {

/// Loads assets on demand. Requests for one reference share one load and must name one type. A
/// failed load is logged and forgotten, so the next request tries again.
class IAddressablesService : public Engine::Owner {
public:
    /// Calls one of the two, at once if the asset is loaded, and never after `caller` has died.
    template <class T>
    void LoadAsset(Engine::Owner* caller, const Engine::AssetReference& reference,
                   std::function<void(Engine::Asset<T>)> onCompleted,
                   std::function<void()> onFailed = {}) {
        WhenDone(*caller, GetLoad(reference, Engine::AssetKind::Of<T>()),
                 [onCompleted, onFailed](const Engine::Asset<void>& asset) {
                     if (asset && onCompleted) {
                         onCompleted(std::static_pointer_cast<T>(asset));
                     } else if (!asset && onFailed) {
                         onFailed();
                     }
                 });
    }

    /// Each call by key is a load of its own.
    template <class T>
    void LoadAsset(Engine::Owner* caller, std::string key,
                   std::function<void(Engine::Asset<T>)> onCompleted,
                   std::function<void()> onFailed = {}) {
        LoadAsset<T>(caller, Engine::AssetReference(std::move(key)), std::move(onCompleted),
                     std::move(onFailed));
    }

    /// Null if the load fails. Never finishes within the call.
    template <class T>
    Engine::TaskOf<Engine::Asset<T>> LoadAssetAsync(Engine::AssetReference reference) {
        const auto load = GetLoad(reference, Engine::AssetKind::Of<T>());
        co_await Engine::WaitUntil([load] { return load->IsDone(); });
        co_return std::static_pointer_cast<T>(load->Result());
    }

    /// The next request for it starts a new load.
    virtual void ReleaseAsset(const Engine::AssetReference& reference) = 0;

private:
    /// The reference's load, started if it has none.
    virtual Engine::Addressables::LoadHandle GetLoad(const Engine::AssetReference& reference,
                                                     Engine::AssetKind kind) = 0;

    static void WhenDone(Engine::Owner& caller, const Engine::Addressables::LoadHandle& load,
                         std::function<void(const Engine::Asset<void>&)> callback);
};

class AddressablesService final : public IAddressablesService {
public:
    void ReleaseAsset(const Engine::AssetReference& reference) override;

private:
    Engine::Addressables::LoadHandle GetLoad(const Engine::AssetReference& reference,
                                             Engine::AssetKind kind) override;

    std::map<Engine::AssetReference, Engine::Addressables::LoadHandle> _handlesMap;
};

}  // namespace Game

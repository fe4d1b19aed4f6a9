/*
 * Keeps one load handle per reference and shares it among callers. A request first goes through
 * GetLoad, which finds or starts the load, and then through WhenDone, which answers at once or
 * subscribes to completion.
 */
#include "foundation/assets/addressables_service.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace Game {

void IAddressablesService::WhenDone(Engine::Owner& caller,
                                    const Engine::Addressables::LoadHandle& load,
                                    std::function<void(const Engine::Asset<void>&)> callback) {
    // On this path the callback is not guarded, so its exceptions reach the code that asked for
    // the asset.
    if (load->IsDone()) {
        callback(load->Result());
        return;
    }
    // Guarded, so that an error of one caller does not keep the answer from the others.
    load->OnCompleted.Subscribe(&caller, [&result = load->Result(), callback] {
        Engine::Guarded([&] { callback(result); });
    });
}

void AddressablesService::ReleaseAsset(const Engine::AssetReference& reference) {
    _handlesMap.erase(reference);
}

Engine::Addressables::LoadHandle AddressablesService::GetLoad(
    const Engine::AssetReference& reference, Engine::AssetKind kind) {
    // Adds an empty handle for a new reference, which the next check treats as a load still to be
    // started.
    Engine::Addressables::LoadHandle& load = _handlesMap[reference];
    if (!load || load->Status() == Engine::LoadStatus::Failed) {
        // A failed load is replaced without a type check, so the retry may name another type; a
        // pending or finished one may not.
        load = Engine::Addressables::Load(reference, kind);
    } else if (load->AssetType() != kind.type) {
        throw std::logic_error(Engine::Format("\"{0}\" is loaded as {1}, not as {2}",
                                              reference.Key(), load->AssetType(), kind.type));
    }
    return load;
}

}  // namespace Game

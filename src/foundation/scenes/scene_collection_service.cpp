/*
 * Copies the collection into a map once, at construction, and answers from that map, so later
 * changes to the collection are not seen.
 */
#include "foundation/scenes/scene_collection_service.h"

#include <stdexcept>

namespace Game {

SceneCollectionService::SceneCollectionService(const SceneCollection& collection) {
    for (const SceneInfo& info : collection.Infos()) {
        if (!_referencesMap.emplace(info.Id, info.SceneReference).second) {
            throw std::invalid_argument("Scene " + info.Id + " is listed twice");
        }
    }
}

const Engine::AssetReference* SceneCollectionService::TryGetSceneReference(
    std::string_view sceneId) const {
    const auto found = _referencesMap.find(sceneId);
    // Points into the map, which does not change after construction.
    return found == _referencesMap.end() ? nullptr : &found->second;
}

}  // namespace Game

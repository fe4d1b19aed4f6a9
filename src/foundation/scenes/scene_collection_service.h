#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/scenes/scene_collection.h"

namespace Game {

class ISceneCollectionService {
public:
    virtual ~ISceneCollectionService() = default;

    /// Null for an id that is not listed.
    virtual const Engine::AssetReference* TryGetSceneReference(std::string_view sceneId) const = 0;
};

class SceneCollectionService final : public ISceneCollectionService {
public:
    /// Throws if an id is listed twice.
    explicit SceneCollectionService(const SceneCollection& collection);

    const Engine::AssetReference* TryGetSceneReference(std::string_view sceneId) const override;

private:
    std::map<std::string, Engine::AssetReference, std::less<>> _referencesMap;
};

}  // namespace Game

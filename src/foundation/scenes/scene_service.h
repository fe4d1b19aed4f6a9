#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/scene.h"

namespace Game {

class ISceneCollectionService;

/// Loads and unloads scenes beside the main one, by their id in the `SceneCollection`.
class ISceneService {
public:
    virtual ~ISceneService() = default;

    /// Does nothing for a scene that is loaded. Fails for an unknown id or a broken scene.
    /// Cancelling does not stop the load: the scene is unloaded on arrival, unannounced.
    virtual Engine::Task LoadAsync(std::string sceneId, Engine::CancellationToken token = {}) = 0;
    /// Starts the unload. Does nothing for a scene that is not loaded.
    virtual void Unload(const std::string& sceneId) = 0;
    /// Unloads the scene that was loaded last, if any is left.
    virtual void UnloadCurrentScene() = 0;

    Engine::Signal<const std::string&> OnSceneLoaded;
    Engine::Signal<const std::string&> OnSceneUnloaded;  ///< Once its objects are gone.
};

class SceneService final : public ISceneService, public Engine::Owner {
public:
    explicit SceneService(ISceneCollectionService& collectionService)
        : _collectionService(collectionService) {}

    Engine::Task LoadAsync(std::string sceneId, Engine::CancellationToken token = {}) override;
    void Unload(const std::string& sceneId) override;
    void UnloadCurrentScene() override;

private:
    struct LoadedScene {
        std::string id;
        Engine::Handle<Engine::Scene> instance;
    };

    std::vector<LoadedScene>::iterator FindLoaded(const std::string& sceneId);
    Engine::Scenes::Operation StartLoad(const std::string& sceneId) const;
    Engine::Task Load(std::string sceneId, Engine::CancellationToken token);
    Engine::Task UnloadAndAnnounce(LoadedScene scene);
    Engine::Task UnloadInstance(Engine::Handle<Engine::Scene> instance);

    ISceneCollectionService& _collectionService;
    std::vector<LoadedScene> _scenes;            ///< In load order.
    std::map<std::string, Engine::Task> _loads;  ///< The latest of each scene.
};

}  // namespace Game

/*
 * Loads scenes additively and keeps the loaded ones in `_scenes`. `LoadAsync` waits out any
 * earlier load of the same id, then starts `Load` and records its task in `_loads`. `Load` lists
 * the scene and announces it. An unload takes the scene off the list at once, but announces it
 * only when the operation is done.
 */
#include "foundation/scenes/scene_service.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/scenes/scene_collection_service.h"
#include "foundation/utilities/guards.h"

namespace Game {

Engine::Task SceneService::LoadAsync(std::string sceneId, Engine::CancellationToken token) {
    // An earlier load of this scene may yet be cancelled or fail, so wait to see how it ends.
    while (_loads[sceneId].IsRunning()) {
        // The map is read again after each frame, since another waiter may have started a new load
        // of this scene in the meantime.
        co_await Engine::NextFrame();
    }
    if (FindLoaded(sceneId) == _scenes.end()) {
        const Engine::Task load = Load(sceneId, token);
        _loads[sceneId] = load;
        // Not awaited directly, so that dropping this task cannot strand a scene that arrives.
        if (load.IsRunning()) {
            co_await Engine::WaitUntil([load] { return !load.IsRunning(); });
        }
        load.Result();
    }
}

Engine::Task SceneService::Load(std::string sceneId, Engine::CancellationToken token) {
    const Engine::Scenes::Operation load = StartLoad(sceneId);
    co_await Engine::WaitUntil([load] { return load->IsDone(); });
    if (!load->Error().empty()) {
        throw std::runtime_error("Scene " + sceneId + " failed to load: " + load->Error());
    }
    // The token is read only here, once the scene has arrived. A cancelled scene never enters
    // `_scenes`, so `LoadAsync` can load it afresh later.
    if (token.IsCancelled()) {
        co_await UnloadInstance(load->GetScene());
        co_return;
    }
    // Listed before the signal is raised, so that a handler can already unload the scene by its
    // id.
    _scenes.push_back({sceneId, load->GetScene()});
    OnSceneLoaded(sceneId);
}

void SceneService::Unload(const std::string& sceneId) {
    if (const auto found = FindLoaded(sceneId); found != _scenes.end()) {
        // Moved out first, because the erase destroys the entry. With the entry gone, a second
        // `Unload` during the wait finds nothing to do.
        LoadedScene scene = std::move(*found);
        _scenes.erase(found);
        UnloadAndAnnounce(std::move(scene));
    }
}

void SceneService::UnloadCurrentScene() {
    if (!_scenes.empty()) {
        // Passes a reference to the id inside the very entry that `Unload` erases, so `Unload`
        // must not read its argument after the lookup.
        Unload(_scenes.back().id);
    }
}

std::vector<SceneService::LoadedScene>::iterator SceneService::FindLoaded(
    const std::string& sceneId) {
    return std::find_if(_scenes.begin(), _scenes.end(),
                        [&](const LoadedScene& scene) { return scene.id == sceneId; });
}

Engine::Scenes::Operation SceneService::StartLoad(const std::string& sceneId) const {
    const Engine::AssetReference* reference = _collectionService.TryGetSceneReference(sceneId);
    if (!reference) {
        throw std::runtime_error("Scene " + sceneId + " not found!");
    }
    ThrowIfRuntimeKeyIsInvalid(*reference);
    return Engine::Scenes::Load(reference->Key(), Engine::LoadMode::Additive);
}

Engine::Task SceneService::UnloadAndAnnounce(LoadedScene scene) {
    co_await UnloadInstance(scene.instance);
    OnSceneUnloaded(scene.id);
}

Engine::Task SceneService::UnloadInstance(Engine::Handle<Engine::Scene> instance) {
    // With an empty handle the task ends without waiting, and `UnloadAndAnnounce` still raises its
    // signal.
    if (instance) {
        const Engine::Scenes::Operation unload = Engine::Scenes::Unload(*instance);
        co_await Engine::WaitUntil([unload] { return unload->IsDone(); });
    }
}

}  // namespace Game

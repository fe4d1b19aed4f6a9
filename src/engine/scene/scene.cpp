#include "engine/scene/scene.h"

#include <deque>

#include "engine/core/log.h"
#include "engine/platform/memory.h"
#include "engine/scene/asset.h"
#include "engine/scene/content.h"
#include "engine/scene/project.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace Engine {

/// Works off the loads and unloads, one step at the start of each frame.
class SceneLoader final : public System {
public:
    Scenes::Operation Load(std::string name, std::string file, LoadMode mode) {
        const Scenes::Operation& load = _queue.emplace_back(std::make_shared<SceneOperation>());
        load->_name = std::move(name);
        load->_source = Template(std::move(file));
        load->_mode = mode;
        return load;
    }

    Scenes::Operation Unload(Scene& scene) {
        scene._isUnloading = true;
        const Scenes::Operation& unload = _queue.emplace_back(std::make_shared<SceneOperation>());
        unload->_isUnload = true;
        unload->_scene = scene;
        return unload;
    }

    void Step(Phase phase) override {
        if (phase != Phase::Loading || _queue.empty()) {
            return;
        }
        const Scenes::Operation operation = _queue.front();
        try {
            operation->_isDone = Advance(*operation);
        } catch (const std::exception& error) {
            operation->_error = error.what();
            operation->_isDone = true;
            Log::Error(Format("The scene {0} failed to load: {1}", operation->_name, error.what()));
        }
        if (operation->_isDone) {
            operation->_progress = 1.0f;
            _queue.pop_front();
            ReleaseMemory(*operation);
        }
    }

    void Stop() override { _queue.clear(); }

private:
    static constexpr float ReadyToActivate = 0.9f;

    /// The assets that only unloaded scenes used go as soon as a scene has gone, or the pictures
    /// of the last level would still take their room while the menus and the next level are
    /// made. After every load or unload, the room that it took goes back to the system.
    static void ReleaseMemory(const SceneOperation& operation) {
        if (operation._isUnload || operation._scene) {
            ReleaseUnusedAssets();
        }
        Memory::ReleaseFreedMemory();
    }

    /// True when the operation is done.
    static bool Advance(SceneOperation& operation) {
        World& world = World::Get();
        if (operation._isUnload) {
            if (operation._scene) {
                world.RemoveScene(*operation._scene);
            }
            return true;
        }
        if (operation._progress < ReadyToActivate) {
            operation._source.Root();
            operation._progress = ReadyToActivate;
            return false;
        }
        if (operation._isActivationAllowed) {
            operation._scene = world.AddScene(operation._name, std::exchange(operation._source, {}),
                                              operation._mode);
        }
        return operation._isActivationAllowed;
    }

    std::deque<Scenes::Operation> _queue;
};

namespace Scenes {

Operation Load(int buildIndex, LoadMode mode) {
    const auto& scenes = Project::Get().scenes;
    if (buildIndex < 0 || buildIndex >= int(scenes.size())) {
        throw std::out_of_range(Format("There is no scene at build index {0}", buildIndex));
    }
    return Load(scenes[buildIndex].name, mode);
}

Operation Load(const std::string& nameOrAddress, LoadMode mode) {
    const Project& project = Project::Get();
    for (const Project::SceneEntry& scene : project.scenes) {
        if (scene.name == nameOrAddress) {
            return Use<SceneLoader>().Load(scene.name, scene.file, mode);
        }
    }
    const auto address = project.addresses.find(nameOrAddress);
    const std::string& file = address == project.addresses.end() ? nameOrAddress : address->second;
    return Use<SceneLoader>().Load(FileStem(file), file, mode);
}

Operation Unload(Scene& scene) {
    return Use<SceneLoader>().Unload(scene);
}

Scene* Find(std::string_view name) {
    return World::Get().FindScene(name);
}

}  // namespace Scenes
}  // namespace Engine

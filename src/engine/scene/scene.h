// A scene file is a template; loading it makes one root object. Loads and unloads finish on a later
// frame, in the order in which they were asked for. A scene's objects are injected and awake before
// it is reported loaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/owner.h"
#include "engine/scene/template.h"

namespace Engine {

class Scene final : public Owner {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<Transform*>& Roots() const { return _roots; }
    bool IsUnloading() const { return _isUnloading; }

private:
    friend class SceneLoader;
    friend class Transform;
    friend class World;

    std::string _name;
    std::vector<Transform*> _roots;
    std::unique_ptr<Container> _container;
    bool _isUnloading = false;
};

enum class LoadMode {
    Single,  ///< Replaces the loaded scenes and becomes the main scene.
    Additive,
};

/// A load or an unload under way.
class SceneOperation {
public:
    bool IsDone() const { return _isDone; }
    /// Stops at 0.9 while activation is held back.
    float Progress() const { return _progress; }
    /// Why a load failed, which has also been logged. Empty if it has not.
    const std::string& Error() const { return _error; }
    /// The loaded scene, once done.
    Handle<Scene> GetScene() const { return _scene; }
    void AllowActivation(bool isAllowed) { _isActivationAllowed = isAllowed; }

private:
    friend class SceneLoader;

    std::string _name;
    Template _source;
    LoadMode _mode = LoadMode::Additive;
    Handle<Scene> _scene;
    std::string _error;
    float _progress = 0.0f;
    bool _isUnload = false;
    bool _isActivationAllowed = true;
    bool _isDone = false;
};

namespace Scenes {

using Operation = std::shared_ptr<SceneOperation>;

/// By its place in the project's list.
Operation Load(int buildIndex, LoadMode mode = LoadMode::Single);
/// By its name in the project's list, by an addressable key, or by its path.
Operation Load(const std::string& nameOrAddress, LoadMode mode = LoadMode::Single);
/// The scene is at once invisible to `Find` and to look-ups by type.
Operation Unload(Scene& scene);

/// Null unless it is loaded and not being unloaded.
Scene* Find(std::string_view name);

}  // namespace Scenes
}  // namespace Engine

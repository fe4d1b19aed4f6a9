// The inside of the scene graph. Game code uses scene_object.h, template.h and scene.h instead.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Template;

/// Owns every scene and object, and calls the components.
class World final : public System {
public:
    static World& Get() { return Use<World>(); }
    /// "BoxCollider#2" gives "BoxCollider".
    static std::string_view ClassNameOf(std::string_view key) {
        return key.substr(0, key.find('#'));
    }

    World();
    ~World() override;

    void Step(Phase phase) override;
    /// Ends every scene and service.
    void Clear();

    Container& RootContainer() { return *_rootContainer; }
    Container& MainContainer();

    Scene& AddScene(std::string name, const Template& source, LoadMode mode);
    void RemoveScene(Scene& scene);
    Scene* FindScene(std::string_view name) const;
    std::vector<SceneObject*> Roots() const;

    SceneObject& Create(std::string name, Transform* parent);
    /// Makes the objects of a template and reads their fields; nothing is injected or awake yet.
    SceneObject& Build(const Template& source);
    /// Injects and wakes what `Build` has made.
    void BringToLife(SceneObject& root);
    void Inject(const std::vector<Component*>& components);
    /// Gives each component the callbacks that its object's and its own state now call for.
    void Notify(const std::vector<Component*>& components);
    /// A transform stands for its whole object.
    void DestroyLater(Component& component) { _doomed.emplace_back(component); }

    SceneObject* FindObject(std::int64_t id) const;
    int ObjectCount() const { return int(_objects.size()); }

private:
    struct PendingFields {
        Component* component;
        const Json::Member* description;
    };

    void BuildNode(const Json& node, SceneObject& object, std::vector<PendingFields>& pending);
    void SetRunning(Component& component, bool isRunning);
    void StartNewComponents();
    void Tick(bool Component::Ticks::* wanted, void (Component::*tick)());
    void DestroyDoomed();
    /// The last callbacks of components that are about to be freed.
    void Retire(const std::vector<Component*>& components);
    void RetireTree(SceneObject& root);
    void Free(SceneObject& root);

    std::unique_ptr<Container> _rootContainer = std::make_unique<Container>();
    std::vector<std::unique_ptr<Scene>> _scenes;  ///< The first has no name and lasts for the run.
    Scene* _mainScene = nullptr;
    std::unordered_map<std::int64_t, std::unique_ptr<SceneObject>> _objects;
    std::int64_t _lastId = 0;
    std::vector<Handle<Component>> _starting;
    std::vector<Handle<Component>> _ticking;
    std::vector<Handle<Component>> _doomed;
};

}  // namespace Engine

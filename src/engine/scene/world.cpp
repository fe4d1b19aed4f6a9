/*
 * Builds objects from templates, brings their components to life, calls them in each phase and
 * takes them down again. Build creates a tree and reads its fields, then BringToLife injects the
 * components and lets Notify give them Awake and OnEnable; SetRunning queues them for Start and
 * for the ticks. Three lists of handles carry work between these steps: components to start, to
 * tick and to destroy. DestroyLater waits for the end-of-frame phase, while RemoveScene frees its
 * objects at once. Flags on each component decide which callbacks it still gets, and they change
 * before the callback runs.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/installer.h"
#include "engine/scene/template.h"
#include "engine/scene/type_table.h"

namespace Engine {
namespace {

/// The members of a template's node.
struct NodeFields {
    std::string name;
    std::string tag;
    LayerId layer;
    bool isActive = true;
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One;

    void Describe(Fields& fields) {
        fields("name", name);
        fields("tag", tag);
        fields("layer", layer);
        fields("active", isActive);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
        fields.Ignore("components");
        fields.Ignore("children");
    }
};

// Applies the switch that components share before the component's own fields; if the key is
// missing, the present state is written back.
void DescribeComponent(void* object, Fields& fields) {
    auto& component = *static_cast<Component*>(object);
    bool isEnabled = component.IsEnabled();
    fields("enabled", isEnabled);
    component.SetEnabled(isEnabled);
    component.Describe(fields);
}

std::vector<Component*> ComponentsUnder(const SceneObject& root) {
    std::vector<Component*> components;
    for (const SceneObject* object : root.SelfAndDescendants()) {
        for (const auto& component : object->Components()) {
            components.push_back(component.get());
        }
    }
    return components;
}

}  // namespace

Container& Services() {
    return World::Get().MainContainer();
}

World::World() {
    _mainScene = _scenes.emplace_back(std::make_unique<Scene>("")).get();
}

World::~World() = default;

void World::Step(Phase phase) {
    if (phase == Phase::FixedUpdate) {
        Tick(&Component::Ticks::fixedUpdate, &Component::FixedUpdate);
    } else if (phase == Phase::Update) {
        Tick(&Component::Ticks::update, &Component::Update);
    } else if (phase == Phase::LateUpdate) {
        Tick(&Component::Ticks::lateUpdate, &Component::LateUpdate);
    } else if (phase == Phase::EndOfFrame) {
        DestroyDoomed();
    }
}

void World::Clear() {
    // The main scene's services may still need the other scenes while they are disposed.
    MainContainer().Dispose();
    while (_scenes.size() > 1) {
        RemoveScene(*_scenes.back());
    }
    // The root services join the first scene, so RemoveScene ends them together with its objects,
    // and a fresh root container is in place at once.
    _scenes.front()->_container = std::exchange(_rootContainer, std::make_unique<Container>());
    RemoveScene(*_scenes.front());
}

// A main scene without installers has no container of its own, so its components draw on the root
// one.
Container& World::MainContainer() {
    return _mainScene->_container ? *_mainScene->_container : *_rootContainer;
}

Scene& World::AddScene(std::string name, const Template& source, LoadMode mode) {
    // Built first: a wrong file leaves the loaded scenes as they are.
    SceneObject& root = Build(source);
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
    // Create hung the root in the scene that was main during the build, so it moves to its own
    // scene here.
    std::erase(root._scene->_roots, &root.GetTransform());
    root._scene = &scene;
    scene._roots.push_back(&root.GetTransform());

    // The new scene is last and the nameless one first, so what lies between goes, newest first:
    // with four scenes, index 2 is removed, then index 1, and two remain.
    while (mode == LoadMode::Single && _scenes.size() > 2) {
        RemoveScene(*_scenes[_scenes.size() - 2]);
    }
    const std::vector<Installer*> installers = root.GetComponentsInChildren<Installer>();
    // An additive scene becomes the main one only if it brings installers; MainContainer then
    // means its container when the components are injected below.
    if (mode == LoadMode::Single || !installers.empty()) {
        _mainScene = &scene;
    }
    try {
        if (!installers.empty()) {
            scene._container = std::make_unique<Container>(_rootContainer.get());
        }
        for (Installer* installer : installers) {
            installer->InstallBindings(*scene._container);
        }
        // The bindings have to be in place by now, because Inject resolves from the container. The
        // container starts only after the components have been notified.
        BringToLife(root);
        if (scene._container) {
            scene._container->Start();
        }
    } catch (...) {
        RemoveScene(scene);
        throw;
    }
    return scene;
}

void World::RemoveScene(Scene& scene) {
    scene._isUnloading = true;
    if (scene._container) {
        scene._container->Dispose();
    }
    // Components may use services to their last callback, and services hold references to
    // components, so both stay in memory until neither runs any more.
    for (const Transform* root : std::vector(scene._roots)) {
        RetireTree(root->GetObject());
    }
    scene._container.reset();
    // Free takes the root out of this list, which is what ends the loop.
    while (!scene._roots.empty()) {
        Free(scene._roots.back()->GetObject());
    }
    if (_mainScene == &scene) {
        _mainScene = _scenes.front().get();
    }
    // The first scene only loses its contents; any other is deleted here, which leaves the
    // caller's reference dangling.
    if (&scene != _scenes.front().get()) {
        std::erase_if(_scenes, [&](const auto& candidate) { return candidate.get() == &scene; });
    }
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name && !scene->IsUnloading()) {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<SceneObject*> World::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& scene : _scenes) {
        if (!scene->IsUnloading()) {
            for (const Transform* root : scene->_roots) {
                roots.push_back(&root->GetObject());
            }
        }
    }
    return roots;
}

SceneObject& World::Create(std::string name, Transform* parent) {
    // Ids count up from 1 and are not used twice, so an old id cannot find a newer object.
    SceneObject& object = *(_objects[++_lastId] = std::unique_ptr<SceneObject>(new SceneObject));
    object._id = _lastId;
    object._name = std::move(name);
    object._scene = _mainScene;
    object._isActiveInHierarchy = !parent || parent->GetObject().IsActiveInHierarchy();
    object._transform = &static_cast<Transform&>(object.Attach(Component::Make<Transform>()));
    object._transform->_parent = parent;
    object._transform->Siblings().push_back(object._transform);
    return object;
}

SceneObject& World::Build(const Template& source) {
    const Json& description = source.Root();
    SceneObject& root = Create("", nullptr);
    try {
        // Fields are read in a second pass, when every object and component of the template
        // exists, including those that stand further down in it.
        std::vector<PendingFields> pending;
        BuildNode(description, root, pending);
        for (const auto& [component, member] : pending) {
            SceneObject& object = component->GetObject();
            try {
                Fields::Read(member->value, component, DescribeComponent, {.object = &object});
            } catch (const DataError& error) {
                throw error.Within(member->name).At(object.Path());
            }
        }
    } catch (const DataError& error) {
        Free(root);
        throw source.Path().empty() ? error : error.At(source.Path());
    } catch (...) {
        Free(root);
        throw;
    }
    return root;
}

void World::BuildNode(const Json& node, SceneObject& object, std::vector<PendingFields>& pending) {
    const Json* children = node.Find("children");
    try {
        // Set first, because the errors below name the object by its path.
        if (const Json* name = node.Find("name")) {
            object._name = name->AsString();
        }
        NodeFields fields;
        FromJson(node, fields);
        object._tag = fields.tag;
        object._layer = fields.layer;
        object._isActiveSelf = fields.isActive;
        // Create has already copied the parent's state, so an active node under an inactive parent
        // gives false & true = false. A parent is finished before its children are created, which
        // lets the state run down the tree.
        object._isActiveInHierarchy &= fields.isActive;
        object._transform->SetLocalPose(fields.position, fields.rotation, fields.scale);

        if (const Json* components = node.Find("components")) {
            for (const Json::Member& member : components->AsObject()) {
                const auto& entry = TypeTable::Get().Require(ClassNameOf(member.name));
                if (!entry.makeComponent) {
                    throw DataError("that is no component").Within(member.name);
                }
                pending.push_back({&object.Attach(entry.makeComponent()), &member});
            }
        }
    } catch (const DataError& error) {
        throw error.At(object.Path());
    }
    // Outside the try, so an error in a child carries that child's path and not its ancestors' as
    // well.
    if (children) {
        for (const Json& child : children->AsArray()) {
            BuildNode(child, Create("", object._transform), pending);
        }
    }
}

void World::BringToLife(SceneObject& root) {
    const std::vector<Component*> components = ComponentsUnder(root);
    try {
        Inject(components);
    } catch (...) {
        root.Destroy();
        throw;
    }
    Notify(components);
}

void World::Inject(const std::vector<Component*>& components) {
    for (Component* component : components) {
        if (!component->_construct) {
            continue;
        }
        try {
            // Cleared before the call, so a component is constructed at most once, even if this
            // throws.
            std::exchange(component->_construct, nullptr)(*component, MainContainer());
        } catch (const std::exception& error) {
            throw std::runtime_error(Format("{0} on {1}: {2}", Type::Of(*component),
                                            component->GetObject().Path(), error.what()));
        }
    }
    // Comes after the whole loop: if one construction throws, none of the batch is marked ready
    // here.
    for (Component* component : components) {
        component->_isReady = true;
    }
}

void World::Notify(const std::vector<Component*>& components) {
    // Any callback may switch objects on or off, so each condition is asked afresh.
    const auto isActive = [](const Component& component) {
        return component._isReady && component.GetObject().IsActiveInHierarchy();
    };
    // Runs the batch's Awake calls ahead of the OnEnable calls below. A component under an
    // inactive object is passed over and gets its Awake from a later Notify, when the object is
    // active.
    for (Component* component : components) {
        if (isActive(*component) && !std::exchange(component->_isAwake, true)) {
            Guarded([&] { component->Awake(); });
        }
    }
    for (Component* component : components) {
        // Routines end when the object goes inactive, but run on if only the component is
        // disabled.
        if (!component->GetObject().IsActiveInHierarchy()) {
            component->StopAllRoutines();
        }
        SetRunning(*component,
                   isActive(*component) && component->_isAwake && component->_isEnabled);
    }
}

void World::SetRunning(Component& component, bool isRunning) {
    // The flag changes before the callback, so a nested call for the same state returns here and
    // the callback is not repeated.
    if (std::exchange(component._isRunning, isRunning) == isRunning) {
        return;
    }
    if (!isRunning) {
        Guarded([&] { component.OnDisable(); });
        return;
    }
    if (!component._isStarted) {
        _starting.emplace_back(component);
    }
    const Component::Ticks& ticks = component._ticks;
    // The mark stays set until Tick drops the component, so switching it off and on between two
    // ticks does not list it twice.
    if ((ticks.fixedUpdate || ticks.update || ticks.lateUpdate) &&
        !std::exchange(component._isListed, true)) {
        _ticking.emplace_back(component);
    }
    Guarded([&] { component.OnEnable(); });
}

void World::StartNewComponents() {
    // Start may bring up further components, so batches are taken until none is left. One that was
    // switched off before its turn is dropped unstarted, and SetRunning queues it again when it
    // next runs.
    while (!_starting.empty()) {
        for (const Handle<Component>& component : std::exchange(_starting, {})) {
            if (component && component->_isRunning && !std::exchange(component->_isStarted, true)) {
                Guarded([&] { component->Start(); });
            }
        }
    }
}

void World::Tick(bool Component::Ticks::* wanted, void (Component::*tick)()) {
    StartNewComponents();
    // Stores and tests at once: a stopped component loses its mark along with its place, so
    // SetRunning can list it again.
    std::erase_if(_ticking, [](const Handle<Component>& component) {
        return !component || !(component->_isListed = component->_isRunning);
    });
    // Components listed during this pass wait for the next one. The loop goes by index because
    // such an addition may reallocate the vector.
    const std::size_t count = _ticking.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *_ticking[i];
        if (component._ticks.*wanted && component._isRunning && component._isStarted) {
            Guarded([&] { (component.*tick)(); });
        }
    }
}

void World::DestroyDoomed() {
    while (!_doomed.empty()) {
        for (const Handle<Component>& doomed : std::exchange(_doomed, {})) {
            // Freeing a tree empties the handles into it, so a child whose doomed parent went
            // first is skipped here.
            if (!doomed) {
                continue;
            }
            SceneObject& object = doomed->GetObject();
            if (doomed == object._transform) {
                RetireTree(object);
                Free(object);
            } else {
                Component* component = doomed.Get();
                Retire({component});
                std::erase_if(object._components,
                              [&](const auto& candidate) { return candidate.get() == component; });
                ++object._componentsVersion;
            }
        }
    }
}

void World::Retire(const std::vector<Component*>& components) {
    // Comes first for all of them, so a Notify set off by a last callback cannot wake or enable
    // them again.
    for (Component* component : components) {
        component->_isReady = false;
    }
    for (Component* component : components) {
        component->StopAllRoutines();
        SetRunning(*component, false);
    }
    for (Component* component : components) {
        // A component that never had its Awake gets no OnDestroy either.
        if (std::exchange(component->_isAwake, false)) {
            Guarded([&] { component->OnDestroy(); });
        }
    }
}

void World::RetireTree(SceneObject& root) {
    // A last callback may hang further objects under the root.
    std::vector<Component*> components = ComponentsUnder(root);
    // Retire clears the ready marks, so another round comes only if newcomers have turned up;
    // those already retired get no second callback.
    while (std::any_of(components.begin(), components.end(),
                       [](const Component* component) { return component->_isReady; })) {
        Retire(components);
        components = ComponentsUnder(root);
    }
}

void World::Free(SceneObject& root) {
    RetireTree(root);
    // Listed after the callbacks, so objects that these have added are freed too.
    const std::vector<SceneObject*> objects = root.SelfAndDescendants();
    std::erase(root._transform->Siblings(), root._transform);
    root._transform->_parent = nullptr;
    // Every handle into the tree is empty before the first destructor runs.
    for (SceneObject* object : objects) {
        object->EndLifetime();
        for (const auto& component : object->_components) {
            component->EndLifetime();
        }
    }
    // Components are destroyed while their object still exists, and only then does the object
    // itself go.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        while (!(*object)->_components.empty()) {
            (*object)->_components.pop_back();
        }
        _objects.erase((*object)->Id());
    }
}

SceneObject* World::FindObject(std::int64_t id) const {
    const auto found = _objects.find(id);
    return found == _objects.end() ? nullptr : found->second.get();
}

}  // namespace Engine

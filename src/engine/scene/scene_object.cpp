/*
 * Implements the object tree's look-ups, activity and component life. Objects know their parents
 * and children through their transforms, and World does the creating, injecting and notifying. An
 * object is active in the hierarchy only if it and all its ancestors are active themselves;
 * RefreshActivity carries each change down and then notifies the components affected.
 */
#include "engine/scene/scene_object.h"

#include <utility>

#include "engine/scene/world.h"

namespace Engine {
namespace {

// The starting object is always included, even if inactive. An inactive child is skipped with
// everything below it.
void CollectObjects(SceneObject& object, Search search, std::vector<SceneObject*>& found) {
    found.push_back(&object);
    for (const Transform* child : object.GetTransform().Children()) {
        if (search == Search::IncludeInactive || child->GetObject().IsActiveSelf()) {
            CollectObjects(child->GetObject(), search, found);
        }
    }
}

SceneObject* FindNearestDescendant(const SceneObject& root, std::string_view name) {
    // A copy of the child list, which then grows into a breadth-first queue; the nearest match
    // wins and the root is left out.
    std::vector<Transform*> queue = root.GetTransform().Children();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Transform& candidate = *queue[i];
        if (candidate.GetObject().Name() == name) {
            return &candidate.GetObject();
        }
        queue.insert(queue.end(), candidate.Children().begin(), candidate.Children().end());
    }
    return nullptr;
}

SceneObject* ParentOf(const SceneObject& object) {
    const Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->GetObject() : nullptr;
}

}  // namespace

void Component::SetEnabled(bool isEnabled) {
    // Nothing is reported if the value stays the same, or before the component is attached to an
    // object.
    if (std::exchange(_isEnabled, isEnabled) != isEnabled && _object) {
        World::Get().Notify({this});
    }
}

Task Component::StartRoutine(Task task) {
    // On an inactive object the routine is cancelled at once, yet the caller still gets its task.
    if (!_object->IsActiveInHierarchy()) {
        task.Cancel();
    }
    // Finished routines are dropped at each start, so the list does not grow without end.
    std::erase_if(_routines, [](const Task& routine) { return !routine.IsRunning(); });
    _routines.push_back(task);
    return task;
}

void Component::StopAllRoutines() {
    // The list is emptied first, so a routine that is started while these are cancelled does not
    // disturb the loop.
    for (Task& routine : std::exchange(_routines, {})) {
        routine.Cancel();
    }
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    return World::Get().Create(std::move(name), parent);
}

void SceneObject::Destroy() {
    World::Get().DestroyLater(*_transform);
}

std::string SceneObject::Path() const {
    const SceneObject* parent = ParentOf(*this);
    return parent ? parent->Path() + "/" + _name : _name;
}

// Climbs to the root, whose _scene is the one that counts.
Scene& SceneObject::GetScene() const {
    const SceneObject* parent = ParentOf(*this);
    return parent ? parent->GetScene() : *_scene;
}

void SceneObject::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    RefreshActivity();
}

std::vector<SceneObject*> SceneObject::SelfAndDescendants(Search search) const {
    std::vector<SceneObject*> found;
    CollectObjects(_transform->GetObject(), search, found);
    return found;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    SceneObject* object = &_transform->GetObject();
    // "Door/Leaf" is the nearest Leaf under the nearest Door, at any depth; ".." is the parent and
    // "." the object itself. Once a part is not found, the rest is skipped and the result is null.
    for (const std::string& name : Split(path, '/')) {
        if (object && name != ".") {
            object = name == ".." ? ParentOf(*object) : FindNearestDescendant(*object, name);
        }
    }
    return object;
}

// Only ties the component to the object; BringToLife injects and wakes it.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    ++_componentsVersion;
    return *_components.emplace_back(std::move(component));
}

void SceneObject::BringToLife(Component& component) {
    // Injection comes first, so that the callbacks find their dependencies in place.
    World::Get().Inject({&component});
    World::Get().Notify({&component});
}

void SceneObject::RefreshActivity() {
    const SceneObject* parent = ParentOf(*this);
    const bool isActive = _isActiveSelf && (!parent || parent->_isActiveInHierarchy);
    // Switching on an object under an inactive parent ends here, as nothing has changed in effect.
    if (isActive == _isActiveInHierarchy) {
        return;
    }
    // Every flag is right before the first callback runs.
    std::vector<Component*> affected;
    // Children that are switched off themselves stay inactive either way, so their branches are
    // left out.
    for (SceneObject* object : SelfAndDescendants(Search::ActiveOnly)) {
        object->_isActiveInHierarchy = isActive;
        for (const auto& component : object->_components) {
            affected.push_back(component.get());
        }
    }
    World::Get().Notify(affected);
}

void SceneObject::ThrowMissing(Type type) const {
    throw std::runtime_error(Format("{0} has no {1}", Path(), type));
}

std::vector<SceneObject*> RootObjects() {
    return World::Get().Roots();
}

SceneObject& Detail::FindReferenced(const std::string& path, const ReadContext& context) {
    if (!context.object) {
        throw DataError("only a component can refer to a scene object");
    }
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    // For "Door/Leaf" the rest is "Leaf"; for plain "Door" it is ".", which is the scope itself.
    const std::string rest = slash == std::string::npos ? "." : path.substr(slash + 1);
    // Looks below the component's object first, then below each ancestor in turn, so the closest
    // match wins. Find leaves out the object it starts from, so a scope that bears the first name
    // is tried separately.
    for (SceneObject* scope = context.object; scope; scope = ParentOf(*scope)) {
        SceneObject* found = scope->Find(path);
        if (!found && scope->Name() == first) {
            found = scope->Find(rest);
        }
        if (found) {
            return *found;
        }
    }
    throw DataError(Format("there is no object \"{0}\"", path));
}

void Detail::ThrowLacksComponent(const SceneObject& object, Type type) {
    throw DataError(Format("{0} has no {1}", object.Path(), type));
}

}  // namespace Engine

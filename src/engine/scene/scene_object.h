// The scene graph: objects in a hierarchy, each with a transform and further components.
//
// Destruction waits for the end of the frame, so a pointer or reference that a look-up returns is
// good for the rest of the call. To keep one, store a `Handle`: it reads as empty afterwards.
//
// A component's life, in order:
//   fields are read      references point at their targets, which may not be read yet
//   `Construct(...)`     if it has one (public); the container fills the parameters
//   `Awake`              once, when its object is first active, even if it is itself disabled
//   `OnEnable`           after everything that became active with it is awake
//   `Start`              once, before its first tick
//   `FixedUpdate`, `Update`, `LateUpdate`
//   `OnDisable`
//   `OnDestroy`          only if it has been awake
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/cast.h"
#include "engine/core/container.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/project.h"

namespace Engine {

class Scene;
class SceneObject;
class Transform;

/// Whether a search looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

class Component : public Owner {
public:
    virtual void Describe(Fields&) {}

    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Ties a task to this component's object: it stops when that or an ancestor is deactivated.
    Task StartRoutine(Task task);
    void StopAllRoutines();

    // The look-ups of `SceneObject`, from this component's object.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(Search search = Search::ActiveOnly) const;
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const;

    /// Creates a component that is not yet on an object.
    template <class T>
    static std::unique_ptr<Component> Make();

    // Only the engine calls these.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Its object has a new parent. Also comes before `Awake`, and while the object is inactive.
    virtual void OnReparented([[maybe_unused]] bool keptWorldPose) {}

private:
    friend class SceneObject;
    friend class World;

    /// Which ticks a class overrides; only those are called.
    struct Ticks {
        bool fixedUpdate = false;
        bool update = false;
        bool lateUpdate = false;
    };

    SceneObject* _object = nullptr;
    void (*_construct)(Component&, Container&) = nullptr;
    std::vector<Task> _routines;
    Ticks _ticks;
    bool _isEnabled = true;
    bool _isReady = false;  ///< Read and injected, and not yet being destroyed.
    bool _isAwake = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isListed = false;  ///< In the world's list of ticking components.
};

/// Hears of the first change to a transform's world pose after each time that it was read.
class ITransformWatcher {
public:
    virtual ~ITransformWatcher() = default;
    /// Called in the middle of the change: take note, and leave the transforms alone.
    virtual void OnTransformChanged() = 0;
};

/// An object's place in the hierarchy and in space. Without "Local", a pose is in world space.
class Transform final : public Component {
public:
    Transform* Parent() const { return _parent; }
    /// In sibling order. Copy the list before re-parenting while walking it.
    const std::vector<Transform*>& Children() const { return _children; }
    /// Keeps the world pose. Null makes it a root of its scene.
    void SetParent(Transform* parent);
    /// Keeps the local pose.
    void SetParentKeepingLocalPose(Transform* parent);
    /// True for itself, too.
    bool IsChildOf(const Transform& ancestor) const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(int(Siblings().size())); }

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Quat::Euler(angles)); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return LocalToWorld().Translation(); }
    Quat Rotation() const;
    /// The product of the scales down to here; exact unless a turned child is stretched.
    Vec3 WorldScale() const;
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    Vec3 Forward() const { return Rotation() * Vec3::Forward; }
    Vec3 Right() const { return Rotation() * Vec3::Right; }
    Vec3 Up() const { return Rotation() * Vec3::Up; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 target, Vec3 up = Vec3::Up);

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Changes whenever the world pose may have, so that followers can skip what stood still.
    std::uint32_t Version() const;
    /// For followers too many to ask for `Version` one by one. A watcher must remove itself.
    void AddWatcher(ITransformWatcher& watcher) { _watchers.push_back(&watcher); }
    void RemoveWatcher(ITransformWatcher& watcher) { std::erase(_watchers, &watcher); }

private:
    friend class SceneObject;
    friend class World;

    std::vector<Transform*>& Siblings() const;
    void Link(Transform* parent);
    void AnnounceParent(bool keptWorldPose);
    void Invalidate();

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::vector<ITransformWatcher*> _watchers;
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale = Vec3::One;

    mutable Mat4 _localToWorld;
    /// The inverse of `_localToWorld`, made only for a transform that is asked to map points back,
    /// such as the parent of one placed in world space.
    mutable std::unique_ptr<Mat4> _worldToLocal;
    mutable Quat _rotation;
    mutable Vec3 _worldScale;
    mutable std::uint32_t _version = 0;
    mutable bool _isStale = true;
    mutable bool _isInverseStale = true;
};

class SceneObject final : public Owner {
public:
    /// A new, active, empty object; without a parent it is a root of the main scene.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    /// Destroys it and its descendants at the end of the frame.
    void Destroy();

    /// Never used twice in one run.
    std::int64_t Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from its root down, for messages: "Main/Canvas/Title".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    LayerId Layer() const { return _layer; }
    /// Children keep theirs.
    void SetLayer(LayerId layer) { _layer = layer; }
    Scene& GetScene() const;
    Transform& GetTransform() const { return *_transform; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// It and all its ancestors are active.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Adds a component, which is injected, woken and enabled at once.
    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    /// `setUp(T&)` runs first, where content would have given the fields.
    template <class T, class SetUp>
    T& AddComponent(SetUp setUp) {
        T& component = static_cast<T&>(Attach(Component::Make<T>()));
        setUp(component);
        BringToLife(component);
        return component;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Changes whenever a component is added or removed, so that what was found on it can be kept.
    std::uint32_t ComponentsVersion() const { return _componentsVersion; }

    /// `T` is a component class or an interface. Null if there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = Cast<T>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// Throws if there is none.
    template <class T>
    T& RequireComponent() const {
        T* found = GetComponent<T>();
        if (!found) {
            ThrowMissing(Type::Of<T>());
        }
        return *found;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent(Search search = Search::ActiveOnly) const {
        for (const Transform* at = _transform; at; at = at->Parent()) {
            const SceneObject& object = at->GetObject();
            if (T* found = object.IsSearched(search) ? object.GetComponent<T>() : nullptr) {
                return found;
            }
        }
        return nullptr;
    }

    /// The first in hierarchy order, starting with this object.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        for (const SceneObject* object : SelfAndDescendants(search)) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        for (const SceneObject* object : SelfAndDescendants(search)) {
            object->Collect(found);
        }
        return found;
    }

    /// In hierarchy order. This object always counts; below it, `ActiveOnly` skips what is switched
    /// off itself, and everything under that.
    std::vector<SceneObject*> SelfAndDescendants(Search search = Search::IncludeInactive) const;

    /// The nearest descendant of that name, active or not; "A/B" is the nearest B under that A.
    SceneObject* Find(std::string_view path) const;

private:
    friend class Component;
    friend class Transform;
    friend class World;

    SceneObject() = default;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = Cast<T>(component.get())) {
                found.push_back(match);
            }
        }
    }

    bool IsSearched(Search search) const {
        return search == Search::IncludeInactive || _isActiveInHierarchy;
    }
    Component& Attach(std::unique_ptr<Component> component);
    void BringToLife(Component& component);
    void RefreshActivity();
    [[noreturn]] void ThrowMissing(Type type) const;

    std::int64_t _id = 0;
    std::string _name;
    std::string _tag;
    LayerId _layer;
    Scene* _scene = nullptr;  ///< Holds for roots only.
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::uint32_t _componentsVersion = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = true;
};

/// The roots of every loaded scene that is not being unloaded.
std::vector<SceneObject*> RootObjects();

/// Every `T` in the loaded scenes, in hierarchy order. Walks them all: not for every frame.
template <class T>
std::vector<T*> FindObjectsOfType(Search search = Search::ActiveOnly) {
    std::vector<T*> found;
    for (const SceneObject* root : RootObjects()) {
        if (search == Search::IncludeInactive || root->IsActiveSelf()) {
            const std::vector<T*> more = root->GetComponentsInChildren<T>(search);
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return found;
}

template <class T>
T* FindObjectOfType(Search search = Search::ActiveOnly) {
    const std::vector<T*> found = FindObjectsOfType<T>(search);
    return found.empty() ? nullptr : found.front();
}

inline Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

template <class T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInParent(Search search) const {
    return _object->GetComponentInParent<T>(search);
}

template <class T>
T* Component::GetComponentInChildren(Search search) const {
    return _object->GetComponentInChildren<T>(search);
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(Search search) const {
    return _object->GetComponentsInChildren<T>(search);
}

template <class T>
std::unique_ptr<Component> Component::Make() {
    using Inherited = void (Component::*)();
    std::unique_ptr<Component> component = std::make_unique<T>();
    component->_ticks = {.fixedUpdate =
                             !requires {requires std::same_as<decltype(&T::FixedUpdate), Inherited>;
}
, .update = !requires { requires std::same_as<decltype(&T::Update), Inherited>; },
    .lateUpdate = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; },
};  // namespace Engine
if constexpr (requires { &T::Construct; }) {
    component->_construct = [](Component& self, Container& container) {
        container.Call(static_cast<T&>(self), &T::Construct);
    };
}
return component;
}

namespace Detail {
SceneObject& FindReferenced(const std::string& path, const ReadContext& context);
[[noreturn]] void ThrowLacksComponent(const SceneObject& object, Type type);
}  // namespace Detail

/// In content, a handle is the name of an object: the nearest one of that name under the
/// component's own object, else under its parent, and so on up to the root of the file. "A/B" goes
/// on down from A, "." is the component's own object and ".." its parent. Written as the id.
template <class T>
struct Codec<Handle<T>> {
    static void Read(const Json& json, Handle<T>& handle, const ReadContext& context) {
        if (json.IsNull()) {
            handle = nullptr;
            return;
        }
        SceneObject& object = Detail::FindReferenced(json.AsString(), context);
        if constexpr (std::is_same_v<T, SceneObject>) {
            handle = object;
        } else if (T* component = object.GetComponent<T>()) {
            handle = component;
        } else {
            Detail::ThrowLacksComponent(object, Type::Of<T>());
        }
    }

    static Json Write(const Handle<T>& handle) {
        if (!handle) {
            return {};
        }
        if constexpr (std::is_same_v<T, SceneObject>) {
            return handle->Id();
        } else {
            return dynamic_cast<const Component&>(*handle).GetObject().Id();
        }
    }
};

}  // namespace Engine

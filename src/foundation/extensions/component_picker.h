#pragma once

#include "engine/scene/scene_object.h"

namespace Game {

/// Where a component is looked for. `Parent` and `Children` include the object itself.
enum class PickPlace { Self, Parent, Children, AttachedRigidbody };

namespace ComponentPicker {

/// The object of the rigid body that a collider is attached to. Null for any other component.
Engine::SceneObject* AttachedBodyOf(const Engine::Component& component);

/// Null if there is none, and always for `AttachedRigidbody`.
template <class T>
T* TryGetComponent(const Engine::SceneObject& object, PickPlace pickPlace) {
    switch (pickPlace) {
        case PickPlace::Self:
            return object.GetComponent<T>();
        case PickPlace::Parent:
            return object.GetComponentInParent<T>();
        case PickPlace::Children:
            return object.GetComponentInChildren<T>();
        default:
            return nullptr;
    }
}

/// Starts from a collider, or from any other component. Null if there is none.
template <class T>
T* TryGetComponent(const Engine::Component& container, PickPlace pickPlace) {
    if (pickPlace != PickPlace::AttachedRigidbody) {
        return TryGetComponent<T>(container.GetObject(), pickPlace);
    }
    const Engine::SceneObject* body = AttachedBodyOf(container);
    return body ? body->GetComponent<T>() : nullptr;
}

}  // namespace ComponentPicker
}  // namespace Game

#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/utilities/guards.h"

namespace Game::SceneComponentExtension {

inline void Show(Engine::SceneObject& object) {
    object.SetActive(true);
}
inline void Hide(Engine::SceneObject& object) {
    object.SetActive(false);
}

/// Activates the component's object.
inline void Show(const Engine::Component& component) {
    Show(component.GetObject());
}
inline void Hide(const Engine::Component& component) {
    Hide(component.GetObject());
}

/// Throws if the object has no `T`.
template <class T>
T& GetComponentAndInitialize(const Engine::SceneObject& object) {
    T& found = object.RequireComponent<T>();
    found.Initialize();
    return found;
}

/// Null if the component's object has no `T`.
template <class T>
T* GetComponentAndInitialize(const Engine::Component& component) {
    T* found = component.GetComponent<T>();
    if (found) {
        found->Initialize();
    }
    return found;
}

/// Throws if there is no `T`.
template <class T>
T& GetComponentInChildrenAndInitialize(const Engine::Component& component) {
    T& found = ThrowIfNull(component.GetComponentInChildren<T>());
    found.Initialize();
    return found;
}

}  // namespace Game::SceneComponentExtension

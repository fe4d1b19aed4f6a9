#pragma once

#include "engine/core/container.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Fills the container of its scene, which thereby becomes the main scene. On loading, the scene's
/// installers run in hierarchy order; its components are injected and woken; the eager bindings are
/// created; and the initialisable ones are initialised.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

/// Binds a `T` on a new, otherwise empty object.
template <class T>
Binder<T> BindNewComponent(Container& container) {
    return container.BindFrom<T>([](Container&) -> T& {
        return SceneObject::Create(Type::Of<T>().Name()).template AddComponent<T>();
    });
}

/// The main scene's container; before there is one, the runtime's own, which is its parent.
Container& Services();

}  // namespace Engine

/*
 * Resolves a collider to the object that carries its rigid body, using a runtime cast so that any
 * other component simply yields null.
 */
#include "foundation/extensions/component_picker.h"

#include "engine/physics/rigidbody.h"

namespace Game::ComponentPicker {

Engine::SceneObject* AttachedBodyOf(const Engine::Component& component) {
    const auto* collider = dynamic_cast<const Engine::Collider*>(&component);
    const Engine::Rigidbody* body = collider ? collider->AttachedRigidbody() : nullptr;
    return body ? &body->GetObject() : nullptr;
}

}  // namespace Game::ComponentPicker

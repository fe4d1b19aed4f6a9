/*
 * Runs the finders' physics queries with one set of filters and turns the colliders into
 * components. A finder builds a shape, passes it to one of the queries and gives the result to the
 * matching Pick. The mask and the trigger rule act on the query, `pickPlace` only on the lookup
 * after it. A collider that lacks the component can therefore still end a single cast.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "foundation/extensions/component_picker.h"

namespace Game {

/// What a finder's query sees, and where it looks for the wanted component of a collider. Lists
/// skip a collider that has none; a single answer is then null.
struct FinderSharedSettings {
    Engine::LayerMask layerMask = Engine::LayerMask::All();
    Engine::TriggerInteraction triggerInteraction = Engine::TriggerInteraction::UseGlobal;
    PickPlace pickPlace = PickPlace::Self;

    void Describe(Engine::Fields& fields) {
        fields("layerMask", layerMask);
        fields("triggerInteraction", triggerInteraction);
        fields("pickPlace", pickPlace);
    }

    std::vector<Engine::Collider*> Overlap(const Engine::Solid& shape) const {
        return Engine::Physics::Overlap(shape, layerMask, triggerInteraction);
    }

    std::optional<Engine::RaycastHit> Cast(const Engine::Solid& shape, Vec3 direction,
                                           float distance) const {
        return Engine::Physics::Cast(shape, direction, distance, layerMask, triggerInteraction);
    }

    /// Nearest first.
    std::vector<Engine::Collider*> CastAll(const Engine::Solid& shape, Vec3 direction,
                                           float distance) const {
        std::vector<Engine::Collider*> colliders;
        for (const Engine::RaycastHit& hit :
             Engine::Physics::CastAll(shape, direction, distance, layerMask, triggerInteraction)) {
            // Keeps the order of the hits but drops their points.
            colliders.push_back(hit.collider);
        }
        return colliders;
    }

    template <class T>
    T* Pick(const std::optional<Engine::RaycastHit>& hit) const {
        return hit ? ComponentPicker::TryGetComponent<T>(*hit->collider, pickPlace) : nullptr;
    }

    template <class T>
    std::vector<T*> Pick(const std::vector<Engine::Collider*>& colliders) const {
        std::vector<T*> found;
        for (const Engine::Collider* collider : colliders) {
            if (T* component = ComponentPicker::TryGetComponent<T>(*collider, pickPlace)) {
                // Duplicates stay: an object with two colliders in the result has its component
                // listed twice.
                found.push_back(component);
            }
        }
        return found;
    }
};

// Spares the square root, which is enough for ranking. An offset of (3, 0, 4) gives 25, so never
// compare it with a plain distance.
inline float SquaredDistance(const Engine::Component& component, Vec3 position) {
    return (component.GetTransform().Position() - position).LengthSquared();
}

}  // namespace Game

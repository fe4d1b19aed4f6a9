// Questions about the colliders as they stand at this moment. A ray or a sweep never hits a
// collider that it starts in. Directions need not have unit length; a zero one hits nothing.
// Answers come in the same order in every run.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

/// Whether a query sees triggers. `UseGlobal` leaves it to configs/physics.json.
enum class TriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;  ///< How far the ray or the swept shape got.

    /// That of the collider's attached rigid body, or else the collider's own.
    Transform& GetTransform() const;
};

namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

std::optional<RaycastHit> Raycast(const Ray& ray, float distance = Unlimited,
                                  LayerMask layers = LayerMask::All(),
                                  TriggerInteraction triggers = TriggerInteraction::UseGlobal);

/// Sweeps a shape from where it is, and gives the first thing in its way.
std::optional<RaycastHit> Cast(const Solid& shape, Vec3 direction, float distance = Unlimited,
                               LayerMask layers = LayerMask::All(),
                               TriggerInteraction triggers = TriggerInteraction::UseGlobal);

/// Everything in the way, nearest first.
std::vector<RaycastHit> CastAll(const Solid& shape, Vec3 direction, float distance = Unlimited,
                                LayerMask layers = LayerMask::All(),
                                TriggerInteraction triggers = TriggerInteraction::UseGlobal);

/// In the order in which the colliders were enabled.
std::vector<Collider*> Overlap(const Solid& shape, LayerMask layers = LayerMask::All(),
                               TriggerInteraction triggers = TriggerInteraction::UseGlobal);

/// The layers that collide with `layer`.
LayerMask CollisionMask(LayerId layer);

// Shapes to ask with: `Physics::Overlap(Physics::Sphere(position, 2.0f), mask)`.

inline Solid Sphere(Vec3 center, float radius) {
    return {.center = center, .radius = radius};
}

inline Solid Box(Vec3 center, Vec3 halfExtents, Quat rotation = Quat::Identity) {
    return {.center = center, .rotation = rotation, .halfCore = halfExtents};
}

}  // namespace Physics
}  // namespace Engine

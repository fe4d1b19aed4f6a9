#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/physics_world.h"

namespace Engine {
namespace {

/// What an unlimited distance comes to, in metres.
constexpr float Horizon = 10'000.0f;
/// Surfaces this close touch, in metres.
constexpr float Touching = 1e-4f;
/// A way that closes on a surface by less than this share runs along it.
constexpr float Parallel = 1e-4f;
constexpr int MaxRounds = 24;

/// A collider whose bounds lie on the way, between two distances.
struct Candidate {
    const ColliderProxy* proxy;
    float entry;
    float exit;
};

ColliderFilter FilterFor(LayerMask layers, TriggerInteraction triggers) {
    const bool seesTriggers = PhysicsWorld::Get().Settings().SeesTriggers(triggers);
    return {layers, seesTriggers ? ColliderFilter::Kinds::Both : ColliderFilter::Kinds::Solids};
}

/// Nearest first. `ray` has a direction of unit length, or none.
std::vector<Candidate> FindCandidates(const Ray& ray, float distance, Vec3 extents,
                                      ColliderFilter filter) {
    if (ray.direction == Vec3::Zero || !(distance > 0.0f)) {
        return {};
    }
    const ColliderIndex::Sweep sweep(ray.origin, ray.direction, extents,
                                     std::min(distance, Horizon));
    std::vector<Candidate> found;
    PhysicsWorld::Get().Find(sweep, [&](const ColliderProxy& proxy, float entry, float exit) {
        if (filter.Wants(proxy)) {
            found.push_back({&proxy, entry, exit});
        }
    });
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.entry != b.entry ? a.entry < b.entry : a.proxy->Serial() < b.proxy->Serial();
    });
    return found;
}

/// Advances to where `contactAt(point)` touches. Each round goes as far as the plane that still
/// parts the two convex shapes, so it never oversteps, and meets a flat face at once.
///
/// Bullet's own test against a single shape is not used: it stops up to a centimetre short, and
/// lets glancing rays through long walls.
template <class ContactAt>
std::optional<RaycastHit> Approach(const Ray& ray, const Candidate& candidate,
                                   ContactAt contactAt) {
    float distance = candidate.entry;
    for (int round = 0; round < MaxRounds && distance <= candidate.exit; ++round) {
        const Contact contact = contactAt(ray.PointAt(distance));
        const float closing = -Dot(contact.normal, ray.direction);
        const bool startsInside = distance == 0.0f && contact.depth > Touching;
        if (startsInside || closing < Parallel) {
            break;
        }
        if (contact.depth > -Touching) {
            return RaycastHit{&candidate.proxy->GetCollider(), contact.point, contact.normal,
                              distance};
        }
        // Aims just short of the surface, where the normal is still that of the side it came from.
        distance -= (contact.depth + Touching * 0.5f) / closing;
    }
    return std::nullopt;
}

std::optional<RaycastHit> RaycastOne(const Ray& ray, const Candidate& candidate) {
    const Solid& solid = candidate.proxy->GetConvex().GetSolid();
    return Approach(ray, candidate, [&](Vec3 point) {
        const float gap = solid.SignedDistance(point);
        const Vec3 normal = solid.NormalAt(point);
        return Contact{-gap, normal, point - normal * gap};
    });
}

std::optional<RaycastHit> CastOne(Convex& shape, const Ray& ray, const Candidate& candidate) {
    return Approach(ray, candidate, [&](Vec3 center) {
        shape.SetPose(center, shape.GetSolid().rotation);
        return shape.ContactWith(candidate.proxy->GetConvex());
    });
}

template <class Test>
std::optional<RaycastHit> NearestHit(const std::vector<Candidate>& candidates, Test test) {
    std::optional<RaycastHit> nearest;
    for (const Candidate& candidate : candidates) {
        if (nearest && nearest->distance < candidate.entry) {
            break;
        }
        const std::optional<RaycastHit> hit = test(candidate);
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = hit;
        }
    }
    return nearest;
}

}  // namespace

Transform& RaycastHit::GetTransform() const {
    const Rigidbody* body = collider->AttachedRigidbody();
    return body ? body->GetTransform() : collider->GetTransform();
}

namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float distance, LayerMask layers,
                                  TriggerInteraction triggers) {
    const Ray way{ray.origin, ray.direction.Normalized()};
    return NearestHit(FindCandidates(way, distance, Vec3::Zero, FilterFor(layers, triggers)),
                      [&](const Candidate& candidate) { return RaycastOne(way, candidate); });
}

std::optional<RaycastHit> Cast(const Solid& shape, Vec3 direction, float distance, LayerMask layers,
                               TriggerInteraction triggers) {
    const Ray way{shape.center, direction.Normalized()};
    Convex convex(shape);
    return NearestHit(FindCandidates(way, distance, shape.Extents(), FilterFor(layers, triggers)),
                      [&](const Candidate& candidate) { return CastOne(convex, way, candidate); });
}

std::vector<RaycastHit> CastAll(const Solid& shape, Vec3 direction, float distance,
                                LayerMask layers, TriggerInteraction triggers) {
    const Ray way{shape.center, direction.Normalized()};
    Convex convex(shape);
    std::vector<RaycastHit> hits;
    for (const Candidate& candidate :
         FindCandidates(way, distance, shape.Extents(), FilterFor(layers, triggers))) {
        if (const std::optional<RaycastHit> hit = CastOne(convex, way, candidate)) {
            hits.push_back(*hit);
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

std::vector<Collider*> Overlap(const Solid& shape, LayerMask layers, TriggerInteraction triggers) {
    const Convex convex(shape);
    std::vector<Collider*> colliders;
    for (const ColliderProxy* proxy :
         PhysicsWorld::Get().Near(shape.center, shape.Extents(), FilterFor(layers, triggers))) {
        if (convex.Overlaps(proxy->GetConvex())) {
            colliders.push_back(&proxy->GetCollider());
        }
    }
    return colliders;
}

LayerMask CollisionMask(LayerId layer) {
    return PhysicsWorld::Get().Settings().CollisionMask(layer);
}

}  // namespace Physics
}  // namespace Engine

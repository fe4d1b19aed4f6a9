#include "engine/physics/physics.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/physics_world.h"

namespace Engine {
namespace {

/// What an unlimited distance comes to, in metres.
constexpr float Horizon = 10'000.0f;
/// A test against one collider starts and ends this far outside its bounds.
constexpr float RunUp = 0.05f;
constexpr float SurfaceTolerance = 1e-3f;

/// A collider whose bounds lie on the way, between two distances.
struct Candidate {
    const ColliderProxy* proxy;
    float entry;
    float exit;
};

/// Gathers what a box along the axes may touch on its way along a ray.
class CandidateCollector final : public btBroadphaseRayCallback {
public:
    CandidateCollector(const Ray& ray, float distance, Vec3 extents, ColliderFilter filter)
        : _origin(ToBullet(ray.origin)), _extents(ToBullet(extents)), _filter(filter) {
        const btVector3 direction = ToBullet(ray.direction);
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] =
                direction[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f;
        }
        m_lambda_max = distance;
    }

    bool process(const btBroadphaseProxy* entry) override {
        const ColliderProxy* proxy = _filter.Pick(*entry);
        if (!proxy) {
            return true;
        }
        const btScalar* origin = _origin;
        const btScalar* extents = _extents;
        const btScalar* low = entry->m_aabbMin;
        const btScalar* high = entry->m_aabbMax;
        const btScalar* inverse = m_rayDirectionInverse;
        Candidate candidate{proxy, 0.0f, m_lambda_max};
        for (int axis = 0; axis < 3; ++axis) {
            const float toLow = (low[axis] - extents[axis] - origin[axis]) * inverse[axis];
            const float toHigh = (high[axis] + extents[axis] - origin[axis]) * inverse[axis];
            candidate.entry = std::max(candidate.entry, m_signs[axis] ? toHigh : toLow);
            candidate.exit = std::min(candidate.exit, m_signs[axis] ? toLow : toHigh);
        }
        if (candidate.entry <= candidate.exit) {
            found.push_back(candidate);
        }
        return true;
    }

    std::vector<Candidate> found;

private:
    btVector3 _origin;
    btVector3 _extents;
    ColliderFilter _filter;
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
    PhysicsWorld& world = PhysicsWorld::Get();
    world.RefreshColliders();
    distance = std::min(distance, Horizon);
    CandidateCollector collector(ray, distance, extents, filter);
    world.Dynamics().getBroadphase()->rayTest(ToBullet(ray.origin), ToBullet(ray.PointAt(distance)),
                                              collector, ToBullet(-extents), ToBullet(extents));
    std::sort(
        collector.found.begin(), collector.found.end(), [](const Candidate& a, const Candidate& b) {
            return a.entry != b.entry ? a.entry < b.entry : a.proxy->Serial() < b.proxy->Serial();
        });
    return std::move(collector.found);
}

/// Bullet stops up to a centimetre short of a surface, and so also reports near misses. This walks
/// the rest of the way.
std::optional<RaycastHit> Sharpen(const ColliderProxy& proxy, const Ray& ray, float distance) {
    constexpr int MaxRounds = 6;
    const Solid& solid = proxy.GetConvex().GetSolid();
    for (int round = 0; round < MaxRounds; ++round) {
        const Vec3 point = ray.PointAt(distance);
        const Vec3 normal = solid.NormalAt(point);
        const float gap = solid.SignedDistance(point);
        const float approach = -Dot(normal, ray.direction);
        if (approach <= 0.0f) {
            break;
        }
        distance += gap / approach;
        if (std::abs(gap) < SurfaceTolerance * approach) {
            return RaycastHit{&proxy.GetCollider(), ray.PointAt(distance), normal, distance};
        }
    }
    return std::nullopt;
}

std::optional<RaycastHit> RaycastOne(const Ray& ray, const Candidate& candidate) {
    const ColliderProxy& proxy = *candidate.proxy;
    if (candidate.entry == 0.0f && proxy.GetConvex().GetSolid().SignedDistance(ray.origin) < 0.0f) {
        return std::nullopt;
    }
    const float start = candidate.entry - RunUp;
    const float end = candidate.exit + RunUp;
    const btTransform from(btMatrix3x3::getIdentity(), ToBullet(ray.PointAt(start)));
    const btTransform to(btMatrix3x3::getIdentity(), ToBullet(ray.PointAt(end)));
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionObject& object = proxy.Object();
    btCollisionWorld::rayTestSingle(from, to, &object, object.getCollisionShape(),
                                    object.getWorldTransform(), result);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    const auto hit = Sharpen(proxy, ray, Lerp(start, end, result.m_closestHitFraction));
    return hit && hit->distance > -SurfaceTolerance ? hit : std::nullopt;
}

std::optional<RaycastHit> CastOne(const Convex& shape, const Ray& ray, const Candidate& candidate) {
    const ColliderProxy& proxy = *candidate.proxy;
    if (candidate.entry == 0.0f && shape.ContactWith(proxy.GetConvex()).depth > 0.0f) {
        return std::nullopt;
    }
    const float start = std::max(candidate.entry - RunUp, 0.0f);
    const btTransform from = ToBullet(ray.PointAt(start), shape.GetSolid().rotation);
    const btTransform to = ToBullet(ray.PointAt(candidate.exit), shape.GetSolid().rotation);
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionObject& object = proxy.Object();
    btCollisionWorld::objectQuerySingle(&shape.Shape(), from, to, &object,
                                        object.getCollisionShape(), object.getWorldTransform(),
                                        result, 0.0f);
    if (!result.hasHit()) {
        return std::nullopt;
    }
    return RaycastHit{&proxy.GetCollider(), FromBullet(result.m_hitPointWorld),
                      FromBullet(result.m_hitNormalWorld),
                      Lerp(start, candidate.exit, result.m_closestHitFraction)};
}

template <class Test>
std::optional<RaycastHit> NearestHit(const std::vector<Candidate>& candidates, Test test) {
    std::optional<RaycastHit> nearest;
    for (const Candidate& candidate : candidates) {
        if (nearest && nearest->distance < candidate.entry) {
            break;
        }
        const std::optional<RaycastHit> hit = test(candidate);
        if (hit && hit->distance <= candidate.exit &&
            (!nearest || hit->distance < nearest->distance)) {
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
    const Convex convex(shape);
    return NearestHit(FindCandidates(way, distance, shape.Extents(), FilterFor(layers, triggers)),
                      [&](const Candidate& candidate) { return CastOne(convex, way, candidate); });
}

std::vector<RaycastHit> CastAll(const Solid& shape, Vec3 direction, float distance,
                                LayerMask layers, TriggerInteraction triggers) {
    const Ray way{shape.center, direction.Normalized()};
    const Convex convex(shape);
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
        if (convex.ContactWith(proxy->GetConvex()).depth > 0.0f) {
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

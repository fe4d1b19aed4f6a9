/*
 * Finds the contacts between a capsule and a box from the segment at the capsule's core and the
 * box without its margin. Each call measures the whole segment and then each end against the box,
 * and adds up to three points to one manifold. When the cores all but meet, the pair goes to
 * Bullet's convex search instead, which writes to that same manifold. The manifold is taken from
 * the dispatcher on construction and given back on destruction, so contacts last from call to
 * call. Either shape may come first.
 */
#include "engine/physics/simulation/capsule_box_algorithm.h"

#include <array>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/closest_points.h"

namespace Engine {
namespace {

/// An end of the capsule this near to where it comes nearest adds no point of its own.
constexpr float SamePoint = 1e-3f;

}  // namespace

// `_manifold` must be declared before `_search`, which is given it here. Bullet's algorithm
// releases only a manifold it made itself, so this one is released once, by the destructor.
CapsuleBoxAlgorithm::CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* first,
                                         const btCollisionObjectWrapper* second,
                                         btConvexPenetrationDepthSolver& depthSolver)
    : btActivatingCollisionAlgorithm(info, first, second),
      _manifold(
          m_dispatcher->getNewManifold(first->getCollisionObject(), second->getCollisionObject())),
      _search(_manifold, info, first, second, &depthSolver, 0, 3) {}

CapsuleBoxAlgorithm::~CapsuleBoxAlgorithm() {
    m_dispatcher->releaseManifold(_manifold);
}

void CapsuleBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    manifolds.push_back(_manifold);
}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* first,
                                           const btCollisionObjectWrapper* second,
                                           const btDispatcherInfo& info, btManifoldResult* result) {
    const bool isCapsuleFirst =
        first->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper& capsuleObject = isCapsuleFirst ? *first : *second;
    const btCollisionObjectWrapper& boxObject = isCapsuleFirst ? *second : *first;
    const auto& capsule = static_cast<const btCapsuleShape&>(*capsuleObject.getCollisionShape());
    const auto& box = static_cast<const btBoxShape&>(*boxObject.getCollisionShape());

    const btTransform& capsuleFrame = capsuleObject.getWorldTransform();
    // The column of the basis for the capsule's own long axis is that axis in world space, with
    // unit length.
    const Vec3 axis = FromBullet(capsuleFrame.getBasis().getColumn(capsule.getUpAxis()));
    const Vec3 middle = FromBullet(capsuleFrame.getOrigin());
    const Vec3 from = middle - axis * capsule.getHalfHeight();
    const Vec3 to = middle + axis * capsule.getHalfHeight();
    const btTransform& boxFrame = boxObject.getWorldTransform();
    const Vec3 center = FromBullet(boxFrame.getOrigin());
    const Quat rotation = FromBullet(boxFrame.getRotation());
    const Vec3 half = FromBullet(box.getHalfExtentsWithoutMargin());

    const std::array<Closest, 3> candidates = {
        ClosestOnSegmentAndBox(from, to, center, rotation, half),
        ClosestOnSegmentAndBox(from, from, center, rotation, half),
        ClosestOnSegmentAndBox(to, to, center, rotation, half)};
    // The first candidate is the nearest of the whole segment, so this one test also keeps
    // `length` below from being near zero for the two ends.
    if (Distance(candidates[0].onFirst, candidates[0].onSecond) < CoreGap) {
        _search.processCollision(first, second, info, result);
        // The search refreshes only a manifold of its own, so it has to be done here.
        result->refreshContactPoints();
        return;
    }
    result->setPersistentManifold(_manifold);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Closest& closest = candidates[i];
        // For a capsule standing on a box the nearest point is its lower end, which would
        // otherwise be added twice.
        if (i > 0 && Distance(closest.onFirst, candidates[0].onFirst) < SamePoint) {
            continue;
        }
        const Vec3 gap = closest.onFirst - closest.onSecond;
        const float length = gap.Length();
        const Vec3 normal = gap / length;  // Out of the box.
        // Negative when the surfaces overlap: cores 0.52 apart, with a radius of 0.5 and a margin
        // of 0.04, give -0.02.
        const float distance = length - capsule.getRadius() - box.getMargin();
        // Bullet wants the point on the second object's surface and the normal pointing from the
        // second towards the first, so both depend on the order.
        if (isCapsuleFirst) {
            result->addContactPoint(
                ToBullet(normal), ToBullet(closest.onSecond + normal * box.getMargin()), distance);
        } else {
            result->addContactPoint(ToBullet(-normal),
                                    ToBullet(closest.onFirst - normal * capsule.getRadius()),
                                    distance);
        }
    }
    result->refreshContactPoints();
}

btCollisionAlgorithm* CapsuleBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
    const btCollisionObjectWrapper* second) {
    // The memory belongs to the dispatcher, which also frees it; hence placement new and no
    // delete.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
    return new (memory) CapsuleBoxAlgorithm(info, first, second, depthSolver);
}

}  // namespace Engine

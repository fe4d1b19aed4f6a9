#include "engine/physics/simulation/convex.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/simulation/bullet_math.h"

namespace Engine {
namespace {

/// Bullet rounds the edges of a box by this much. No shape is thinner than twice this.
constexpr float Margin = 0.002f;
constexpr float SizeTolerance = 1e-4f;

std::unique_ptr<btConvexShape> MakeShape(const Solid& solid) {
    if (solid.radius <= 0.0f) {
        btVector3 halfSize = ToBullet(solid.halfCore);
        halfSize.setMax({Margin, Margin, Margin});
        auto box = std::make_unique<btBoxShape>(halfSize);
        box->setMargin(Margin);
        return box;
    }
    const float radius = std::max(solid.radius, Margin);
    if (solid.halfCore.y > 0.0f) {
        return std::make_unique<btCapsuleShape>(radius, solid.halfCore.y * 2.0f);
    }
    return std::make_unique<btSphereShape>(radius);
}

}  // namespace

Convex::Convex(const Solid& solid) : _solid(solid), _shape(MakeShape(solid)) {}
Convex::Convex(Convex&&) noexcept = default;
Convex& Convex::operator=(Convex&&) noexcept = default;
Convex::~Convex() = default;

bool Convex::HasSizeOf(const Solid& other) const {
    return Distance(_solid.halfCore, other.halfCore) < SizeTolerance &&
           std::abs(_solid.radius - other.radius) < SizeTolerance;
}

void Convex::SetPose(Vec3 center, Quat rotation) {
    _solid.center = center;
    _solid.rotation = rotation;
}

Contact Convex::ContactWith(const Convex& other) const {
    btVoronoiSimplexSolver simplexSolver;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector detector(_shape.get(), other._shape.get(), &simplexSolver, &depthSolver);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(_solid.center, _solid.rotation);
    input.m_transformB = ToBullet(other._solid.center, other._solid.rotation);
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    if (result.m_hasResult) {
        return {-result.m_distance, FromBullet(result.m_normalOnBInWorld),
                FromBullet(result.m_pointInWorld)};
    }
    // Bullet finds no direction where the two are exactly concentric.
    const float distance = other._solid.SignedDistance(_solid.center);
    const Vec3 normal = other._solid.NormalAt(_solid.center);
    return {_solid.radius - distance, normal, _solid.center - normal * distance};
}

}  // namespace Engine

#include "engine/physics/simulation/convex.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/closest_points.h"

namespace Engine {
namespace {

/// Bullet rounds the edges of a box by this much. No shape is thinner than twice this.
constexpr float Margin = 0.002f;
constexpr float SizeTolerance = 1e-4f;
/// Boxes whose overlap is this near to being decided either way, in metres, are left to the
/// general search, which may round otherwise.
constexpr float BoxDoubt = 1e-3f;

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

/// A sphere's or capsule's core, as Bullet's shape has it: a segment with a radius round it.
struct Round {
    Vec3 from;
    Vec3 to;
    float radius;
};

Round RoundOf(const Solid& solid) {
    const Vec3 half = solid.rotation * Vec3{0.0f, std::max(solid.halfCore.y, 0.0f), 0.0f};
    return {solid.center - half, solid.center + half, std::max(solid.radius, Margin)};
}

/// The box inside a box's rounded edges.
Vec3 BoxCoreOf(const Solid& solid) {
    const Vec3 half = solid.halfCore;
    return {std::max(half.x, Margin) - Margin, std::max(half.y, Margin) - Margin,
            std::max(half.z, Margin) - Margin};
}

/// The nearest points of the cores of a sphere or capsule and of another shape, with the radius
/// round each.
struct Cores {
    Closest closest;
    float radius;
    float otherRadius;

    float Distance() const { return Engine::Distance(closest.onFirst, closest.onSecond); }
};

Cores CoresOf(const Solid& round, const Solid& other) {
    const Round first = RoundOf(round);
    if (other.radius > 0.0f) {
        const Round second = RoundOf(other);
        return {ClosestOnSegments(first.from, first.to, second.from, second.to), first.radius,
                second.radius};
    }
    return {ClosestOnSegmentAndBox(first.from, first.to, other.center, other.rotation,
                                   BoxCoreOf(other)),
            first.radius, Margin};
}

std::optional<Contact> RoundContact(const Solid& round, const Solid& other) {
    const Cores cores = CoresOf(round, other);
    const Vec3 gap = cores.closest.onFirst - cores.closest.onSecond;
    const float distance = gap.Length();
    if (!(distance >= CoreGap)) {
        return std::nullopt;
    }
    const Vec3 normal = gap / distance;
    return Contact{cores.radius + cores.otherRadius - distance, normal,
                   cores.closest.onSecond + normal * cores.otherRadius};
}

/// Whether two boxes share room, where that is plain: one's centre lies well inside the other's
/// core, as for most boxes that stand in a trigger, or one of their faces or pairs of edges keeps
/// them well apart. Empty where only the general search can tell.
std::optional<bool> PlainBoxOverlap(const Solid& first, const Solid& second) {
    const Vec3 firstHalf = BoxCoreOf(first);
    const Vec3 secondHalf = BoxCoreOf(second);
    const std::array<Vec3, 3> firstAxes = {first.rotation * Vec3::Right, first.rotation * Vec3::Up,
                                           first.rotation * Vec3::Forward};
    const std::array<Vec3, 3> secondAxes = {
        second.rotation * Vec3::Right, second.rotation * Vec3::Up, second.rotation * Vec3::Forward};
    const Vec3 offset = second.center - first.center;
    const auto liesInside = [&](const std::array<Vec3, 3>& axes, Vec3 half) {
        return std::abs(Dot(offset, axes[0])) < half.x - BoxDoubt &&
               std::abs(Dot(offset, axes[1])) < half.y - BoxDoubt &&
               std::abs(Dot(offset, axes[2])) < half.z - BoxDoubt;
    };
    if (liesInside(firstAxes, firstHalf) || liesInside(secondAxes, secondHalf)) {
        return true;
    }
    // Along any direction, the gap between the boxes' shadows is no more than their distance.
    const auto gapAlong = [&](Vec3 axis) {
        const auto reach = [axis](const std::array<Vec3, 3>& axes, Vec3 half) {
            return half.x * std::abs(Dot(axes[0], axis)) + half.y * std::abs(Dot(axes[1], axis)) +
                   half.z * std::abs(Dot(axes[2], axis));
        };
        return std::abs(Dot(offset, axis)) - reach(firstAxes, firstHalf) -
               reach(secondAxes, secondHalf);
    };
    // Beyond both margins, the rounded boxes are apart.
    const float apart = 2.0f * Margin + BoxDoubt;
    for (int i = 0; i < 3; ++i) {
        if (gapAlong(firstAxes[i]) > apart || gapAlong(secondAxes[i]) > apart) {
            return false;
        }
    }
    constexpr float MinEdgeSine = 0.1f;  // Nearer to parallel, the direction is too uncertain.
    for (const Vec3 firstAxis : firstAxes) {
        for (const Vec3 secondAxis : secondAxes) {
            const Vec3 across = Cross(firstAxis, secondAxis);
            const float length = across.Length();
            if (length > MinEdgeSine && gapAlong(across / length) > apart) {
                return false;
            }
        }
    }
    return std::nullopt;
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
    if (_solid.radius > 0.0f) {
        if (const std::optional<Contact> contact = RoundContact(_solid, other._solid)) {
            return *contact;
        }
    } else if (other._solid.radius > 0.0f) {
        if (const std::optional<Contact> contact = RoundContact(other._solid, _solid)) {
            // Seen from the other side: the point goes from this box's surface to the other's.
            return {contact->depth, -contact->normal,
                    contact->point - contact->normal * contact->depth};
        }
    }
    return SearchContactWith(other);
}

bool Convex::Overlaps(const Convex& other) const {
    const bool isRound = _solid.radius > 0.0f;
    if (!isRound && other._solid.radius <= 0.0f) {
        if (const std::optional<bool> plain = PlainBoxOverlap(_solid, other._solid)) {
            return *plain;
        }
        return SearchContactWith(other).depth > 0.0f;
    }
    // Cores that meet need no search: every radius is at least `Margin`, wider than `CoreGap`.
    const Cores cores = isRound ? CoresOf(_solid, other._solid) : CoresOf(other._solid, _solid);
    const float distance = cores.Distance();
    return distance < CoreGap || cores.radius + cores.otherRadius - distance > 0.0f;
}

Contact Convex::SearchContactWith(const Convex& other) const {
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

/*
 * Carries an upright capsule along a motion and works out where it ends up among the colliders
 * around it. Obstacles are listed once, about the start, with a reach that covers the whole
 * motion; the capsule then advances in equal steps, is pushed out of what it overlaps after each,
 * and stops at the last place where that worked. If it starts deep in scenery, it first looks for
 * a free place nearby. The capsule and the list live in the caller's memory, which must outlast
 * the mover and serve one mover at a time.
 */
#include "engine/physics/simulation/capsule_mover.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/physics_world.h"

namespace Engine {
namespace {

// Depths, in metres.
constexpr float Touching = 2e-4f;
constexpr float Wedged = 0.01f;
// Serves twice: as the depth at which scenery counts as trapping the capsule, and as spare reach
// when listing obstacles, for the pushes that add to the motion.
constexpr float Stuck = 0.1f;

/// The upward share of the normal of a 45-degree slope.
constexpr float GentleSlope = 0.7f;
constexpr float SteepestStep = 0.1f;
// With a radius of 0.5 a step is at most 0.25 long, so this bound is met at 250 metres; beyond
// that the steps grow longer.
constexpr int MaxSteps = 1000;
constexpr int MaxPushes = 8;

constexpr int EscapeDirections = 16;
// Rings 0.1 apart reach 2.5 metres, each tried in 16 directions 22.5 degrees apart.
constexpr int EscapeRings = 25;
constexpr float EscapeRingSpacing = 0.1f;

/// The character's shape where it stands, made anew only when its size has changed.
Convex& Refit(std::optional<Convex>& capsule, const Solid& shape) {
    if (capsule && capsule->GetSolid().halfCore == shape.halfCore &&
        capsule->GetSolid().radius == shape.radius) {
        capsule->SetPose(shape.center, shape.rotation);
    } else {
        capsule.emplace(shape);
    }
    return *capsule;
}

}  // namespace

CapsuleMover::CapsuleMover(const CapsuleCollider& character, float stepOffset, MoveMemory& memory)
    : _character(character),
      _stepOffset(stepOffset),
      _nearby(memory.nearby),
      _layers(Physics::CollisionMask(character.GetObject().Layer())),
      _capsule(Refit(memory.capsule, character.WorldShape())),
      _obstacles(memory.obstacles) {
    SetCenter(_capsule.GetSolid().center);  // Upright, however its object is turned.
}

Vec3 CapsuleMover::Move(Vec3 motion) {
    const Vec3 start = Center();
    const float radius = _capsule.GetSolid().radius;
    const float length = motion.Length();
    // A motion that is infinite or not a number would spoil the pose, and a radius of zero would
    // divide by zero in the step count.
    if (!std::isfinite(length) || radius <= 0.0f) {
        return {};
    }
    if (!FindObstacles(length + Stuck)) {
        Escape();
        // The list was made about the old centre, so it is made again even if no free place was
        // found.
        FindObstacles(length + Stuck);
    }
    // A motion of 1.1 with a radius of 0.5 gives 4.4, so 5 steps of 0.22. There is at least one
    // step, so a capsule at rest is still pushed out and still finds its ground.
    const int steps = int(Clamp(std::ceil(length / (radius * 0.5f)), 1.0f, MaxSteps));
    for (int step = 0; step < steps; ++step) {
        const Vec3 before = Center();
        SetCenter(before + motion / float(steps));
        if (!PushOut()) {
            SetCenter(before);
            break;
        }
    }
    // Includes the pushes and any escape, so it can be other than zero for a motion of zero.
    return Center() - start;
}

bool CapsuleMover::IsOwn(const Collider& collider) const {
    return collider.GetTransform().IsChildOf(_character.GetTransform());
}

bool CapsuleMover::IsGround(const Contact& contact) const {
    const float feet = Center().y - _capsule.GetSolid().HalfSize().y;
    // With a step offset of 0.3, an edge whose normal has an upward share of 0.4 is ground at 0.2
    // above the feet, but a wall at 0.35.
    return contact.normal.y > GentleSlope ||
           (contact.normal.y > SteepestStep && contact.point.y - feet <= _stepOffset);
}

bool CapsuleMover::FindObstacles(float reach) {
    const Vec3 extents = _capsule.GetSolid().HalfSize() + Vec3::One * reach;
    bool isFree = true;
    _obstacles.clear();
    for (const ColliderProxy* proxy :
         _nearby.Find(Center(), extents, _layers, _character.GetTransform())) {
        const bool isScenery = !proxy->Carrier();
        const Contact contact = _capsule.ContactWith(proxy->GetConvex());
        // Depth is negative across a gap, so this keeps what overlaps or lies within `reach`.
        if (contact.depth > -reach) {
            _obstacles.push_back(
                {&proxy->GetConvex(), isScenery, isScenery ? 0.0f : std::max(contact.depth, 0.0f)});
        }
        // Deep ground does not count as stuck, since PushOut lifts the capsule out of it.
        if (isScenery && contact.depth > Stuck && !IsGround(contact)) {
            isFree = false;
        }
    }
    return isFree;
}

void CapsuleMover::Escape() {
    // Raised and slimmed, so that neither the ground nor a wall that it touches is a hindrance.
    Solid probe = _capsule.GetSolid();
    probe.center.y += _stepOffset;
    probe.radius -= std::min(Wedged, probe.radius * 0.5f);
    const auto isFreeAt = [&](Vec3 offset) {
        Solid moved = probe;
        moved.center += offset;
        const auto found = Physics::Overlap(moved, _layers, TriggerInteraction::Ignore);
        return std::all_of(found.begin(), found.end(),
                           [&](const Collider* collider) { return IsOwn(*collider); });
    };
    for (int ring = 1; ring <= EscapeRings; ++ring) {
        const float distance = float(ring) * EscapeRingSpacing;
        for (int turn = 0; turn < EscapeDirections; ++turn) {
            const Vec3 direction =
                Quat::Euler(0.0f, 360.0f * float(turn) / EscapeDirections, 0.0f) * Vec3::Forward;
            // The ray keeps the capsule from landing beyond a wall, where the place itself may
            // well be free.
            if (!Physics::Raycast({Center(), direction}, distance, _layers,
                                  TriggerInteraction::Ignore) &&
                isFreeAt(direction * distance)) {
                SetCenter(Center() + direction * distance);
                return;
            }
        }
    }
}

bool CapsuleMover::PushOut() {
    Contact deepest;
    for (int push = 0; push < MaxPushes; ++push) {
        // The deepest first: the edge where two flush boxes meet is then never felt.
        deepest = {};
        bool isScenery = false;
        for (const Obstacle& obstacle : _obstacles) {
            Contact contact = _capsule.ContactWith(*obstacle.shape);
            contact.depth -= obstacle.toleratedDepth;
            if (contact.depth > deepest.depth) {
                deepest = contact;
                isScenery = obstacle.isScenery;
            }
        }
        if (deepest.depth < Touching) {
            return true;
        }
        Vec3 way = deepest.normal;
        if (isScenery && IsGround(deepest)) {
            _isGrounded = true;
            way = Vec3::Up;
        } else if (std::abs(way.y) <= GentleSlope) {
            // The upward share is at most 0.7 here, so at least 0.71 of the normal is level and
            // normalizing is sound. Steeper normals, as of ceilings, are kept whole.
            way = way.WithY(0.0f).Normalized();
        }
        // Moves far enough along `way` to clear the depth along the normal: ground with an upward
        // share of 0.8 and a depth of 0.04 lifts the capsule by 0.05.
        SetCenter(Center() + way * (deepest.depth / Dot(way, deepest.normal)));
    }
    // This is the depth found before the last push. Move undoes the step if it is too great.
    return deepest.depth < Wedged;
}

}  // namespace Engine

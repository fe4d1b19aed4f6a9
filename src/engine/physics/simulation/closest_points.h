#pragma once

#include "engine/core/math.h"

namespace Engine {

/// Cores nearer than this, in metres, give too uncertain a direction for a contact; Bullet's
/// general search takes over.
constexpr float CoreGap = 1e-3f;

/// The nearest points of two cores: a sphere's centre, a capsule's segment, or the box inside a
/// rounded box.
struct Closest {
    Vec3 onFirst;
    Vec3 onSecond;
};

/// The segments from `from` to `to` and from `otherFrom` to `otherTo`; either may be a point.
/// Where they run side by side, the middle of the stretch in which they face each other.
Closest ClosestOnSegments(Vec3 from, Vec3 to, Vec3 otherFrom, Vec3 otherTo);

/// A segment, which may be a point, and a box of `halfSize` turned by `rotation` about `center`.
/// Where a stretch of the segment lies at one distance, its middle. The two points meet where the
/// segment reaches into the box.
Closest ClosestOnSegmentAndBox(Vec3 from, Vec3 to, Vec3 center, Quat rotation, Vec3 halfSize);

}  // namespace Engine

#pragma once

#include "engine/core/math.h"

namespace Engine {

/// A shape in world space: everything within `radius` of a box. A box has no radius, a sphere no
/// core, and a capsule's core is a line along its own y axis.
struct Solid {
    Vec3 center;
    Quat rotation;
    Vec3 halfCore;
    float radius = 0.0f;

    /// `height` includes both caps.
    static Solid Capsule(Vec3 center, Quat rotation, float radius, float height);

    /// Half the size along its own axes.
    Vec3 HalfSize() const { return halfCore + Vec3::One * radius; }
    /// Half the size of the box round it, along the world's axes.
    Vec3 Extents() const;
    /// Metres to the surface; negative inside.
    float SignedDistance(Vec3 point) const;
    /// The outward normal of the nearest part of the surface.
    Vec3 NormalAt(Vec3 point) const;
    /// A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;
};

}  // namespace Engine

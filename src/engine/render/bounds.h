#pragma once

#include "engine/core/math.h"

namespace Engine {

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    /// A cube that reaches `radius` from a point.
    static Bounds At(Vec3 point, float radius = 0.0f);

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 ClosestPoint(Vec3 point) const;
    /// The box round this one after it has been moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const;

    void Include(Vec3 point);
    void Include(const Bounds& other);
};

}  // namespace Engine

#include "engine/physics/simulation/closest_points.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Engine {
namespace {

/// Squared lengths below this, in square metres, make a segment a point.
constexpr float PointLike = 1e-12f;
/// Two segments whose squared sine of the angle between them is below this are parallel.
constexpr float Parallel = 1e-6f;
/// A stretch of a segment over which the distance to a box changes by less than this, in metres,
/// counts as level.
constexpr float Level = 1e-5f;
/// Squared distances that differ by less than this share of themselves are the same.
constexpr float Tie = 1e-5f;

using Components = std::array<float, 3>;

Components ToArray(Vec3 v) {
    return {v.x, v.y, v.z};
}

float GapSquared(const Components& point, const Components& halfSize) {
    float sum = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float beyond = std::max(std::abs(point[axis]) - halfSize[axis], 0.0f);
        sum += beyond * beyond;
    }
    return sum;
}

}  // namespace

Closest ClosestOnSegments(Vec3 from, Vec3 to, Vec3 otherFrom, Vec3 otherTo) {
    const Vec3 along = to - from;
    const Vec3 otherAlong = otherTo - otherFrom;
    const Vec3 between = from - otherFrom;
    const float length = Dot(along, along);
    const float otherLength = Dot(otherAlong, otherAlong);
    const float cross = Dot(along, otherAlong);
    const float ahead = Dot(along, between);
    const float otherAhead = Dot(otherAlong, between);
    // The nearest points are at `from + along * s` and `otherFrom + otherAlong * t`.
    float s = 0.0f;
    float t = 0.0f;
    if (length <= PointLike && otherLength <= PointLike) {
        return {from, otherFrom};
    }
    if (length <= PointLike) {
        t = Clamp01(otherAhead / otherLength);
    } else if (otherLength <= PointLike) {
        s = Clamp01(-ahead / length);
    } else {
        const float determinant = length * otherLength - cross * cross;
        if (determinant > Parallel * length * otherLength) {
            s = Clamp01((cross * otherAhead - otherLength * ahead) / determinant);
        } else {
            // Where the ends of the other fall on this one.
            const float first = -ahead / length;
            const float second = first + cross / length;
            const float low = std::max(std::min(first, second), 0.0f);
            const float high = std::min(std::max(first, second), 1.0f);
            s = low <= high ? (low + high) * 0.5f : Clamp01(low);
        }
        t = (cross * s + otherAhead) / otherLength;
        if (t < 0.0f) {
            t = 0.0f;
            s = Clamp01(-ahead / length);
        } else if (t > 1.0f) {
            t = 1.0f;
            s = Clamp01((cross - ahead) / length);
        }
    }
    return {from + along * s, otherFrom + otherAlong * t};
}

Closest ClosestOnSegmentAndBox(Vec3 from, Vec3 to, Vec3 center, Quat rotation, Vec3 halfSize) {
    const Quat inverse = rotation.Inverse();
    const Components start = ToArray(inverse * (from - center));
    const Components along = ToArray(inverse * (to - from));
    const Components half = ToArray(halfSize);

    // The squared distance is a sum of squares, each of a linear function while the point stays on
    // one side of a pair of faces. So it is a quadratic between the points where the segment
    // crosses the planes of the faces, and its least value in each such piece is found exactly.
    std::array<float, 8> cuts{0.0f, 1.0f};
    int cutCount = 2;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0.0f) {
            continue;
        }
        for (const float face : {-half[axis], half[axis]}) {
            const float cut = (face - start[axis]) / along[axis];
            if (cut > 0.0f && cut < 1.0f) {
                cuts[cutCount++] = cut;
            }
        }
    }
    std::sort(cuts.begin(), cuts.begin() + cutCount);

    float best = 0.0f;
    float bestGap = std::numeric_limits<float>::infinity();
    bool isBestLevel = false;
    for (int piece = 0; piece + 1 < cutCount; ++piece) {
        const float low = cuts[piece];
        const float high = cuts[piece + 1];
        const float middle = (low + high) * 0.5f;
        float curvature = 0.0f;
        float slope = 0.0f;
        for (int axis = 0; axis < 3; ++axis) {
            const float at = start[axis] + along[axis] * middle;
            if (std::abs(at) > half[axis]) {
                const float offset = start[axis] - std::copysign(half[axis], at);
                curvature += along[axis] * along[axis];
                slope += offset * along[axis];
            }
        }
        const float span = high - low;
        const bool isLevel = curvature * span * span < Level * Level;
        const float t = isLevel ? middle : std::clamp(-slope / curvature, low, high);
        Components point;
        for (int axis = 0; axis < 3; ++axis) {
            point[axis] = start[axis] + along[axis] * t;
        }
        // Of two pieces as near as each other, a level one: the end of a piece beside it is as
        // near, but lies at one end of what touches.
        const float gap = GapSquared(point, half);
        if (gap < bestGap * (1.0f - Tie) ||
            (isLevel && !isBestLevel && gap <= bestGap * (1.0f + Tie))) {
            bestGap = gap;
            best = t;
            isBestLevel = isLevel;
        }
    }

    Vec3 local;
    for (int axis = 0; axis < 3; ++axis) {
        const float at = std::clamp(start[axis] + along[axis] * best, -half[axis], half[axis]);
        (axis == 0 ? local.x : axis == 1 ? local.y : local.z) = at;
    }
    return {from + (to - from) * best, center + rotation * local};
}

}  // namespace Engine

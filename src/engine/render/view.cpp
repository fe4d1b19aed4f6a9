/*
 * Describes a camera's frustum by its eye, three axes and the half size of the picture at a depth
 * of one metre. Projection, viewport conversion and the box tests are all worked out from these,
 * so they agree on what lies at an edge. The box tests work plane by plane, on offsets from the
 * eye.
 */
#include "engine/render/view.h"

#include <cmath>

#include "engine/render/vector_math.h"

namespace Engine {

View::View(Vec3 eye, const Quat& rotation, float fieldOfView, float aspect, float nearClip,
           float farClip)
    : _eye(eye),
      _right(rotation * Vec3::Right),
      _up(rotation * Vec3::Up),
      _forward(rotation * Vec3::Forward),
      _halfSize(Vec2(aspect, 1.0f) * std::tan(0.5f * fieldOfView * DegreesToRadians)),
      _nearClip(nearClip),
      _farClip(farClip) {}

Mat4 View::ViewProjection() const {
    const float depthScale = (_farClip + _nearClip) / (_farClip - _nearClip);
    // The last row yields the depth as w, by which GL divides x, y and z.
    const std::array rows{_right / _halfSize.x, _up / _halfSize.y, _forward * depthScale, _forward};
    Mat4 matrix;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The matrix is stored column by column, so a row's elements lie four apart. The last
        // column moves the eye to the origin.
        matrix.m[row] = rows[row].x;
        matrix.m[4 + row] = rows[row].y;
        matrix.m[8 + row] = rows[row].z;
        matrix.m[12 + row] = -Dot(rows[row], _eye);
    }
    // Maps the near plane to -1 and the far one to 1. With near 1 and far 3 the scale is 2, and z
    // is 2 * depth - 3: depth 1 gives -1 / 1, and depth 3 gives 3 / 3.
    matrix.m[14] -= _nearClip * (depthScale + 1.0f);
    return matrix;
}

Vec3 View::ToViewport(Vec3 point) const {
    const Vec3 offset = point - _eye;
    const float depth = DepthOf(point);
    constexpr float MinDepth = 1e-5f;
    // Keeps the division finite for points level with the eye, and keeps the sign, which mirrors
    // points behind it. The depth returned is the unchanged one.
    const float divisor = std::abs(depth) < MinDepth ? std::copysign(MinDepth, depth) : depth;
    return {0.5f + 0.5f * Dot(offset, _right) / (_halfSize.x * divisor),
            0.5f + 0.5f * Dot(offset, _up) / (_halfSize.y * divisor), depth};
}

Vec3 View::FromViewport(Vec3 point) const {
    // Undoes `ToViewport`. With a half size of (2, 1), the point (1, 0.5, 10) lies 10 metres ahead
    // and 2 * 10 = 20 to the right.
    const Vec2 across = (2.0f * point.XY() - Vec2::One) * _halfSize;
    return _eye + (_forward + _right * across.x + _up * across.y) * point.z;
}

bool View::Sees(const Bounds& bounds) const {
    const Vec3 centre = bounds.Center() - _eye;
    const Vec3 half = 0.5f * bounds.Size();
    // The distance along a direction of the box's furthest corner; if even that is behind a plane,
    // the whole box is.
    const auto furthestAlong = [&](Vec3 direction) {
        return Dot(centre, direction) + Dot(half, Abs(direction));
    };
    // A point is within the right and left edges if its sideways offset is at most depth *
    // `_halfSize.x` either way. Added to or taken from `_right`, this vector makes that a
    // comparison with 0.
    const Vec3 wide = _forward * _halfSize.x;
    const Vec3 high = _forward * _halfSize.y;
    // Each plane is tested alone, so a box outside near a corner of the frustum may still pass.
    return furthestAlong(_forward) >= _nearClip && furthestAlong(-_forward) >= -_farClip &&
           furthestAlong(wide + _right) >= 0.0f && furthestAlong(wide - _right) >= 0.0f &&
           furthestAlong(high + _up) >= 0.0f && furthestAlong(high - _up) >= 0.0f;
}

bool View::Encloses(const Bounds& bounds) const {
    constexpr float Slack = 0.001f;  // Metres, at a side as measured at a depth of one metre.
    const Vec3 centre = bounds.Center() - _eye;
    const Vec3 half = 0.5f * bounds.Size();
    // The counterpart for the nearest corner: if that is inside a plane, the whole box is.
    const auto nearestAlong = [&](Vec3 direction) {
        return Dot(centre, direction) - Dot(half, Abs(direction));
    };
    const Vec3 wide = _forward * _halfSize.x;
    const Vec3 high = _forward * _halfSize.y;
    return nearestAlong(_forward) >= _nearClip + Slack &&
           nearestAlong(-_forward) >= Slack - _farClip && nearestAlong(wide + _right) >= Slack &&
           nearestAlong(wide - _right) >= Slack && nearestAlong(high + _up) >= Slack &&
           nearestAlong(high - _up) >= Slack;
}

}  // namespace Engine

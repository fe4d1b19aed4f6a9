#pragma once

#include "engine/render/bounds.h"

namespace Engine {

/// What a camera sees at one moment.
class View {
public:
    /// `fieldOfView` is vertical, in degrees; `aspect` is width over height.
    View(Vec3 eye, const Quat& rotation, float fieldOfView, float aspect, float nearClip,
         float farClip);

    Vec3 Eye() const { return _eye; }
    Vec3 Right() const { return _right; }
    Vec3 Up() const { return _up; }
    Vec3 Forward() const { return _forward; }
    float FarClip() const { return _farClip; }
    /// Half the width and height of the picture at a depth of one metre.
    Vec2 HalfSize() const { return _halfSize; }

    /// From the world to GL's clip space.
    Mat4 ViewProjection() const;

    /// Metres in front of the eye; negative behind it.
    float DepthOf(Vec3 point) const { return Dot(point - _eye, _forward); }
    /// x and y run from 0 at the bottom left to 1 at the top right, and z is the depth. A point
    /// behind the eye comes out mirrored.
    Vec3 ToViewport(Vec3 point) const;
    Vec3 FromViewport(Vec3 point) const;

    /// False only if all of the box is out of the picture.
    bool Sees(const Bounds& bounds) const;
    /// True only if all of the box is in the picture, and a little more than rounding away from
    /// its edges, so that `Sees` is true of any box within it.
    bool Encloses(const Bounds& bounds) const;

private:
    Vec3 _eye;
    Vec3 _right;
    Vec3 _up;
    Vec3 _forward;
    Vec2 _halfSize;
    float _nearClip;
    float _farClip;
};

}  // namespace Engine

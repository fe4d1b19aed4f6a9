/*
 * Answers distance, normal and nearest-point questions about a rounded box by turning the point
 * into the box's own frame, where symmetry lets absolute values stand for all eight octants. The
 * closest point is derived from the other two answers, and no state is kept between calls.
 */
#include "engine/physics/solid.h"

#include <algorithm>

namespace Engine {
namespace {

Vec3 Abs(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

Vec3 PositivePart(Vec3 v) {
    return {std::max(v.x, 0.0f), std::max(v.y, 0.0f), std::max(v.z, 0.0f)};
}

}  // namespace

Solid Solid::Capsule(Vec3 center, Quat rotation, float radius, float height) {
    // Height 2 and radius 0.5 give a half core of 0.5. A height below two radii gives 0, so the
    // capsule becomes a sphere.
    return {center, rotation, {0.0f, std::max(height * 0.5f - radius, 0.0f), 0.0f}, radius};
}

Vec3 Solid::Extents() const {
    return Abs(rotation * Vec3::Right) * halfCore.x + Abs(rotation * Vec3::Up) * halfCore.y +
           Abs(rotation * Vec3::Forward) * halfCore.z + Vec3::One * radius;
}

float Solid::SignedDistance(Vec3 point) const {
    const Vec3 beyond = Abs(rotation.Inverse() * (point - center)) - halfCore;
    // Not zero only within the core, where the length below is zero.
    const float inside = std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f);
    return PositivePart(beyond).Length() + inside - radius;
}

Vec3 Solid::NormalAt(Vec3 point) const {
    const Vec3 local = rotation.Inverse() * (point - center);
    const Vec3 beyond = Abs(local) - halfCore;
    Vec3 normal = PositivePart(beyond).Normalized();
    if (normal == Vec3::Zero) {  // On or in the core: the nearest face.
        const float nearest = std::max({beyond.x, beyond.y, beyond.z});
        normal = beyond.y == nearest ? Vec3::Up : beyond.x == nearest ? Vec3::Right : Vec3::Forward;
    }
    // Gives back the signs that `Abs` removed.
    return rotation * Vec3{std::copysign(normal.x, local.x), std::copysign(normal.y, local.y),
                           std::copysign(normal.z, local.z)};
}

Vec3 Solid::ClosestPoint(Vec3 point) const {
    return point - NormalAt(point) * std::max(SignedDistance(point), 0.0f);
}

}  // namespace Engine

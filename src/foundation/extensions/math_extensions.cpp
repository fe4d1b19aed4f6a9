/*
 * Stateless vector helpers: rounding to cells, projection onto a line, and a level heading.
 */
#include "foundation/extensions/math_extensions.h"

#include <cmath>

namespace Game {

Vec3 Vector3Extension::Abs(Vec3 value) {
    return {std::abs(value.x), std::abs(value.y), std::abs(value.z)};
}

Vector2Int Vector3Extension::FloorToInt2(Vec3 value) {
    const Vector3Int cell = FloorToInt3(value);
    return {cell.x, cell.z};
}

Vector3Int Vector3Extension::FloorToInt3(Vec3 value) {
    // Flooring before the conversion sends negatives down: -0.5 gives -1, where a plain cast would
    // give 0.
    const auto floor = [](float number) { return Engine::RoundToInt(std::floor(number)); };
    return {floor(value.x), floor(value.y), floor(value.z)};
}

float Vector3Extension::InverseLerp(Vec3 a, Vec3 b, Vec3 value) {
    const float lengthSquared = (b - a).LengthSquared();
    // On one axis, a = 0, b = 4 and value = 6 give 24 / 16 = 1.5.
    return lengthSquared > 0.0f ? Engine::Dot(value - a, b - a) / lengthSquared : 0.0f;
}

Quat QuaternionExtension::LookAtY(Vec3 position, Vec3 targetPosition) {
    return Quat::LookRotation((targetPosition - position).WithY(0.0f));
}

}  // namespace Game

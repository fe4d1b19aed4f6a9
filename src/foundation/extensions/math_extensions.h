#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Game {

struct Vector2Int {
    int x = 0;
    int y = 0;

    bool operator==(const Vector2Int&) const = default;
};

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const Vector3Int&) const = default;
};

namespace FloatExtensions {

/// Halves go to the even neighbour. NaN gives 0, and the result saturates.
inline int ToMilliseconds(float seconds) {
    return Engine::RoundToInt(seconds * 1000.0f);
}

}  // namespace FloatExtensions

namespace Vector3Extension {

// clang-format off
[[nodiscard]] constexpr Vec3 SetX(Vec3 value, float x) { return {x, value.y, value.z}; }
[[nodiscard]] constexpr Vec3 SetY(Vec3 value, float y) { return {value.x, y, value.z}; }
[[nodiscard]] constexpr Vec3 SetZ(Vec3 value, float z) { return {value.x, value.y, z}; }
[[nodiscard]] constexpr Vec3 AddX(Vec3 value, float x) { return SetX(value, value.x + x); }
[[nodiscard]] constexpr Vec3 AddY(Vec3 value, float y) { return SetY(value, value.y + y); }
[[nodiscard]] constexpr Vec3 AddZ(Vec3 value, float z) { return SetZ(value, value.z + z); }
// clang-format on

[[nodiscard]] Vec3 Abs(Vec3 value);
/// The floor cell of a point: its x and z, rounded down.
Vector2Int FloorToInt2(Vec3 value);
Vector3Int FloorToInt3(Vec3 value);
/// The projection of `value` onto the line from `a` to `b`, not clamped; 0 when they are equal.
float InverseLerp(Vec3 a, Vec3 b, Vec3 value);

}  // namespace Vector3Extension

namespace ColorExtension {

[[nodiscard]] constexpr Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

[[nodiscard]] constexpr Rgba32 SetAlpha(Rgba32 color, std::uint8_t alpha) {
    return {color.r, color.g, color.b, alpha};
}

/// Not clamped.
[[nodiscard]] constexpr Color AddAlpha(Color color, float amount) {
    return color.WithAlpha(color.a + amount);
}

}  // namespace ColorExtension

namespace QuaternionExtension {

/// Faces the target by turning about the vertical axis only.
Quat LookAtY(Vec3 position, Vec3 targetPosition);

}  // namespace QuaternionExtension
}  // namespace Game

// Intervals of tunable values. In content: {"min": 1, "max": 3}. Nothing checks that min <= max.
#pragma once

#include <concepts>

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Game {

template <class T>
struct ValueRange {
    T min{};
    T max{};

    /// Uniform, axis by axis. Both ends are included, except for the upper end of an `IntRange`.
    T Random() const
        requires(!std::same_as<T, Quat>);
    /// The value at `ratio`, which is clamped to 0..1. An `IntRange` truncates toward zero.
    T Get(float ratio) const;

    void Describe(Engine::Fields& fields) {
        fields("min", min);
        fields("max", max);
    }

    bool operator==(const ValueRange&) const = default;
};

using FloatRange = ValueRange<float>;
using IntRange = ValueRange<int>;
using Vector2Range = ValueRange<Vec2>;
using Vector3Range = ValueRange<Vec3>;
using QuaternionRange = ValueRange<Quat>;

/// Starts out as 0..1.
struct FloatRange01 : FloatRange {
    constexpr FloatRange01() : FloatRange{0.0f, 1.0f} {}
};

/// A switch for each axis.
struct Vector3Bool {
    bool x = false;
    bool y = false;
    bool z = false;

    void Describe(Engine::Fields& fields);
};

namespace Range {

/// A uniform point of an axis-aligned box.
Vec3 Random(Vec3 center, Vec3 extents);

/// `time` is clamped to 0..1.
template <class T>
T Lerp(const ValueRange<T>& range, float time) {
    return range.Get(time);
}
float Lerp(const IntRange& range, float time);

/// Clamped to 0..1; 0 when the ends are equal.
float InverseLerp(const FloatRange& range, float value);
float InverseLerp(const IntRange& range, float value);
/// The projection onto the line from min to max, not clamped; 0 when the ends are equal.
float InverseLerp(const Vector2Range& range, Vec2 value);
float InverseLerp(const Vector3Range& range, Vec3 value);

float Clamp(const FloatRange& range, float value);

}  // namespace Range
}  // namespace Game

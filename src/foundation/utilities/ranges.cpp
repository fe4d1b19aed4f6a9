/*
 * Draws from, interpolates within and measures positions along ranges of numbers, vectors and
 * rotations. The templates' bodies live here and not in the header, so other sources can use only
 * the types instantiated below.
 */
#include "foundation/utilities/ranges.h"

#include "engine/core/random.h"
#include "foundation/extensions/math_extensions.h"

namespace Game {

template <class T>
T ValueRange<T>::Random() const
    requires(!std::same_as<T, Quat>)
{
    // For {1, 3}, ints give 1 or 2, while floats can reach 3.
    const auto draw = [](auto from, auto to) { return Engine::Random::Range(from, to); };
    // Each axis gets its own draw, so results fill the whole box instead of lying on the line from
    // `min` to `max`.
    if constexpr (std::same_as<T, Vec2>) {
        return {draw(min.x, max.x), draw(min.y, max.y)};
    } else if constexpr (std::same_as<T, Vec3>) {
        return {draw(min.x, max.x), draw(min.y, max.y), draw(min.z, max.z)};
    } else {
        return draw(min, max);
    }
}

template <class T>
T ValueRange<T>::Get(float ratio) const {
    if constexpr (std::same_as<T, int>) {
        // This picks the plain `IntRange` overload of `Lerp`, which works in floats. The template
        // overload would call `Get` again without end. For {0, 10}, a ratio of 0.59 gives 5.9 and
        // so 5; `max` is reached only at ratio 1.
        return int(Range::Lerp(*this, ratio));
    } else if constexpr (std::same_as<T, Quat>) {
        return Engine::Slerp(min, max, ratio);
    } else {
        return Engine::Lerp(min, max, ratio);
    }
}

// A further element type needs its own line here, or its uses fail to link. The `Quat` instance
// simply lacks `Random`, whose constraint it does not meet.
template struct ValueRange<float>;
template struct ValueRange<int>;
template struct ValueRange<Vec2>;
template struct ValueRange<Vec3>;
template struct ValueRange<Quat>;

void Vector3Bool::Describe(Engine::Fields& fields) {
    fields("x", x);
    fields("y", y);
    fields("z", z);
}

Vec3 Range::Random(Vec3 center, Vec3 extents) {
    // `extents` are half sizes: center 5 with extent 2 spans 3 to 7 on that axis.
    return Vector3Range{center - extents, center + extents}.Random();
}

float Range::Lerp(const IntRange& range, float time) {
    return Engine::Lerp(float(range.min), float(range.max), time);
}

float Range::InverseLerp(const FloatRange& range, float value) {
    return Engine::InverseLerp(range.min, range.max, value);
}

float Range::InverseLerp(const IntRange& range, float value) {
    return Engine::InverseLerp(float(range.min), float(range.max), value);
}

float Range::InverseLerp(const Vector2Range& range, Vec2 value) {
    // A z of 0 on all three points adds nothing to the projection, so the 3D version gives the 2D
    // answer.
    const auto widen = [](Vec2 point) { return Vec3{point.x, point.y, 0.0f}; };
    return Vector3Extension::InverseLerp(widen(range.min), widen(range.max), widen(value));
}

float Range::InverseLerp(const Vector3Range& range, Vec3 value) {
    return Vector3Extension::InverseLerp(range.min, range.max, value);
}

float Range::Clamp(const FloatRange& range, float value) {
    return Engine::Clamp(value, range.min, range.max);
}

}  // namespace Game

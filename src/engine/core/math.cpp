/*
 * Implements the larger vector, rotation and matrix operations, using glm for quaternion and
 * matrix arithmetic. Values are converted to glm types on the way in and back on the way out, and
 * no state is kept. Normalizing a vector that is too short gives exactly zero, and the rotation
 * functions compare with zero to catch missing or parallel directions.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <bit>
#include <limits>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

namespace Engine {
namespace {

constexpr float ShortestLength = 1e-5f;

// This constructor takes w first, whereas Quat stores it last.
glm::quat ToGlm(Quat q) {
    return {q.w, q.x, q.y, q.z};
}
glm::vec3 ToGlm(Vec3 v) {
    return {v.x, v.y, v.z};
}
glm::mat4 ToGlm(const Mat4& matrix) {
    // Both sides are 16 floats stored column by column, so the bits can be taken over unchanged.
    return std::bit_cast<glm::mat4>(matrix.m);
}
Quat FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
Mat4 FromGlm(const glm::mat4& matrix) {
    return {std::bit_cast<std::array<float, 16>>(matrix)};
}

template <class Vector>
Vector Unit(Vector vector) {
    const float length = vector.Length();
    return length > ShortestLength ? vector / length : Vector{};
}

// Up serves unless the direction is nearly vertical, where the cross product would be too short to
// normalize reliably.
Vec3 AnyPerpendicular(Vec3 direction) {
    return Cross(std::abs(direction.y) < 0.9f ? Vec3::Up : Vec3::Forward, direction).Normalized();
}

}  // namespace

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) {
        return target;
    }
    return target > current ? current + maxStep : current - maxStep;
}

float Repeat(float value, float length) {
    // Rounding down makes negative values wrap upwards: -30 with length 360 gives -30 + 360 = 330.
    // The clamp catches rounding errors at the ends, so the result can equal `length`.
    return length > 0.0f ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0.0f;
}

// From 350 to 10 the difference -340 wraps to 20. From 10 to 350 it is 340, which becomes -20.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger number, and the tiny floor matters only next to zero. So
    // 0 and 1e-7 are not approximately equal.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

int RoundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) {
        return 0;
    }
    // Clamps as double because a float cannot hold the largest int exactly.
    return int(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Vec2 Vec2::Normalized() const {
    return Unit(*this);
}
Vec3 Vec3::Normalized() const {
    return Unit(*this);
}

float Angle(Vec3 a, Vec3 b) {
    if (a.LengthSquared() * b.LengthSquared() < 1e-30f) {
        return 0.0f;
    }
    // The lengths cancel out, so the inputs need not be normalized. Unlike an arc cosine, this
    // stays accurate near 0 and 180 degrees.
    return std::atan2(Cross(a, b).Length(), Dot(a, b)) * RadiansToDegrees;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Dot(axis, Cross(from, to)) < 0.0f ? -Angle(from, to) : Angle(from, to);
}

Vec2 ClampLength(Vec2 vector, float maxLength) {
    return vector.Length() > maxLength ? vector.Normalized() * maxLength : vector;
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return vector.Length() > maxLength ? vector.Normalized() * maxLength : vector;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const Vec3 way = target - current;
    return way.Length() <= maxStep ? target : current + way.Normalized() * maxStep;
}

Quat Quat::Euler(Vec3 angles) {
    return AngleAxis(angles.y, Vec3::Up) * AngleAxis(angles.x, Vec3::Right) *
           AngleAxis(angles.z, Vec3::Forward);
}

Quat Quat::AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = axis.Normalized();
    return unit == Vec3::Zero ? Identity
                              : FromGlm(glm::angleAxis(angle * DegreesToRadians, ToGlm(unit)));
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 zAxis = forward.Normalized();
    if (zAxis == Vec3::Zero) {
        return Identity;
    }
    const Vec3 xAxis = Cross(up, zAxis).Normalized();
    // `up` is parallel to the view or has no length, so it cannot settle the roll; take the direct
    // turn from forward.
    if (xAxis == Vec3::Zero) {
        return FromTo(Vec3::Forward, zAxis);
    }
    // The columns are where right, up and forward end up. The middle one is already of unit
    // length, as the other two are perpendicular units.
    const glm::mat3 axes(ToGlm(xAxis), ToGlm(Cross(zAxis, xAxis)), ToGlm(zAxis));
    return FromGlm(glm::quat_cast(axes));
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    // Parallel directions have no cross product. If they are opposite, the turn is 180 degrees and
    // any perpendicular axis will do; if they are equal, the angle is 0 and the axis does not
    // matter.
    const Vec3 axis = Cross(from.Normalized(), to.Normalized()).Normalized();
    return AngleAxis(Angle(from, to),
                     axis == Vec3::Zero ? AnyPerpendicular(from.Normalized()) : axis);
}

// Reads the angles off the turned axes, undoing the order used by Euler. Pitch is found within
// -90..90 and then wrapped, so looking up by 30 degrees gives 330.
Vec3 Quat::EulerAngles() const {
    const Vec3 right = *this * Vec3::Right;
    const Vec3 up = *this * Vec3::Up;
    const Vec3 forward = *this * Vec3::Forward;
    const float level = forward.XZ().Length();
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    const bool isVertical = level < 1e-4f;
    const float pitch = std::atan2(-forward.y, level);
    const float yaw = isVertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = isVertical ? 0.0f : std::atan2(right.y, up.y);
    const auto degrees = [](float radians) {
        const float angle = Repeat(radians * RadiansToDegrees, 360.0f);
        // Rounding can leave an angle at or just below 360, which is reported as 0.
        return angle > 359.9999f ? 0.0f : angle;
    };
    return {degrees(pitch), degrees(yaw), degrees(roll)};
}

Quat Quat::Normalized() const {
    return FromGlm(glm::normalize(ToGlm(*this)));
}
Quat Quat::operator*(Quat q) const {
    return FromGlm(ToGlm(*this) * ToGlm(q));
}

Vec3 Quat::operator*(Vec3 v) const {
    const glm::vec3 turned = ToGlm(*this) * ToGlm(v);
    return {turned.x, turned.y, turned.z};
}

Quat Slerp(Quat from, Quat to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quat SlerpUnclamped(Quat from, Quat to, float t) {
    // Normalizes again so that rounding does not build up when results are fed back in.
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t)).Normalized();
}

float Angle(Quat a, Quat b) {
    const Quat turn = a.Inverse() * b;
    const float sine = Vec3{turn.x, turn.y, turn.z}.Length();
    // The vector part and w give the sine and cosine of half the angle, hence the doubling. A
    // quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, 0..180.
    return 2.0f * std::atan2(sine, std::abs(turn.w)) * RadiansToDegrees;
}

Quat RotateTowards(Quat current, Quat target, float maxAngle) {
    const float angle = Angle(current, target);
    // With 90 degrees to go and a limit of 30, t is 1/3. For a limit of zero or more, the first
    // case also keeps a zero angle out of the division.
    return angle <= maxAngle ? target : SlerpUnclamped(current, target, maxAngle / angle);
}

Mat4 Mat4::Compose(Vec3 position, Quat rotation, Vec3 scale) {
    // Scaling the columns of the rotation makes the scale act first, along the object's own axes;
    // then come rotation and position.
    glm::mat4 matrix = glm::mat4_cast(ToGlm(rotation));
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = glm::vec4(ToGlm(position), 1.0f);
    return FromGlm(matrix);
}

Mat4 Mat4::Inverse() const {
    const glm::mat4 matrix = ToGlm(*this);
    // The determinant is the product of the scales, so a zero scale on one axis is enough to give
    // the identity. A uniform scale of 0.001 gives 1e-9 and is still inverted.
    return std::abs(glm::determinant(matrix)) < 1e-24f ? Mat4{} : FromGlm(glm::inverse(matrix));
}

Mat4 Mat4::operator*(const Mat4& other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

}  // namespace Engine

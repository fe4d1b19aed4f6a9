// The arithmetic that only drawing needs. Functions of vectors work on each component.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace Engine {

inline Vec2 Min(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
inline Vec2 Max(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}
inline Vec3 Min(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
inline Vec3 Max(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
inline Vec3 Abs(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}
inline Vec3 Floor(Vec3 v) {
    return {std::floor(v.x), std::floor(v.y), std::floor(v.z)};
}
inline float Largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

inline float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3.0f - 2.0f * t);
}

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// Where a matrix takes the x, y or z axis.
inline Vec3 Column(const Mat4& matrix, std::size_t axis) {
    return {matrix.m[axis * 4], matrix.m[axis * 4 + 1], matrix.m[axis * 4 + 2]};
}

/// Negative if the matrix mirrors.
inline float Determinant(const Mat4& matrix) {
    return Dot(Column(matrix, 0), Cross(Column(matrix, 1), Column(matrix, 2)));
}

inline float LargestScale(const Mat4& matrix) {
    return std::max(
        {Column(matrix, 0).Length(), Column(matrix, 1).Length(), Column(matrix, 2).Length()});
}

/// Four numbers for a shader.
using Vec4 = std::array<float, 4>;

}  // namespace Engine

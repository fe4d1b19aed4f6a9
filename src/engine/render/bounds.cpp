/*
 * Builds, grows and transforms boxes along the axes, working on all three axes at once through
 * `Min`, `Max` and `Abs`.
 */
#include "engine/render/bounds.h"

#include "engine/render/vector_math.h"

namespace Engine {

Bounds Bounds::At(Vec3 point, float radius) {
    return {point - Vec3::One * radius, point + Vec3::One * radius};
}

Vec3 Bounds::ClosestPoint(Vec3 point) const {
    return Min(Max(point, min), max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 half = Size() * 0.5f;
    // Absolute columns add up how far each half side reaches: halves 2 and 1, turned 90 degrees
    // about z, reach 1 and 2.
    const Vec3 reach = Abs(Column(matrix, 0)) * half.x + Abs(Column(matrix, 1)) * half.y +
                       Abs(Column(matrix, 2)) * half.z;
    const Vec3 centre = matrix.TransformPoint(Center());
    return {centre - reach, centre + reach};
}

void Bounds::Include(Vec3 point) {
    Include(Bounds{point, point});
}

void Bounds::Include(const Bounds& other) {
    min = Min(min, other.min);
    max = Max(max, other.max);
}

}  // namespace Engine

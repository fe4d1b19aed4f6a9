/*
 * Records triangles as solid voxels and answers whether a line is free and how open a spot is.
 * Each x and z has one 64-bit column, so a voxel is a single bit found by ColumnOf and a shift.
 * Positions go through ToGrid first, and Contains guards each access. All triangles should be
 * added before the first query, since a query sees only the bits set so far.
 */
#include "engine/render/lighting/shadow_grid.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/vector_math.h"

namespace Engine {
namespace {

// One layer for each bit of a column; 64 * 0.125 m gives the 8 m of height. Raising it would shift
// past the end of the word.
constexpr float Layers = 64.0f;

float LongestAxis(Vec3 v) {
    return Largest(Abs(v));
}

/// Enough steps to touch every voxel along `span`, unless it is as large as a backdrop.
int StepsAlong(Vec3 span) {
    // Steps are at most 1 / 1.6 = 0.625 voxels long until the cap, which is met at 1280 voxels or
    // 160 m.
    return std::min(int(LongestAxis(span) * 1.6f) + 1, 2048);
}

}  // namespace

ShadowGrid::ShadowGrid(Vec3 min, Vec3 max) {
    // Walls stand on round numbers. Those must be the middles of voxels, not their borders.
    _origin = Floor(min).WithY(0.0f) - Vec3::One * (0.5f * VoxelSize);
    // ToGrid needs `_origin`, so that is set first. There is at least one column, even if `max`
    // lies below `min`.
    _size = (Max(Floor(ToGrid(max)), Vec3::Zero) + Vec3::One).WithY(Layers);
    _columnsAlongX = int(_size.x);
    _columns.assign(std::size_t(_size.x) * std::size_t(_size.z), 0);
}

// Sweeps lines from edge ab to edge ac, starting with the single point `a` and ending on bc.
// StepsAlong never returns 0, so triangles without area divide safely too. Parts outside the grid
// are dropped.
void ShadowGrid::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 apex = ToGrid(a);
    const Vec3 toB = ToGrid(b) - apex;
    const Vec3 toC = ToGrid(c) - apex;
    const int rows = std::max(StepsAlong(toB), StepsAlong(toC));
    for (int row = 0; row <= rows; ++row) {
        const float share = float(row) / float(rows);
        const Vec3 across = (toC - toB) * share;
        const int steps = StepsAlong(across);
        const Vec3 stride = across / float(steps);
        Vec3 voxel = apex + toB * share;
        for (int step = 0; step <= steps; ++step, voxel += stride) {
            if (Contains(voxel)) {
                _columns[ColumnOf(voxel)] |= std::uint64_t{1} << int(voxel.y);
            }
        }
    }
}

bool ShadowGrid::IsClear(Vec3 from, Vec3 to, float skipStart, float skipEnd) const {
    const float length = Distance(from, to);
    // Also catches equal points, which would otherwise divide by zero.
    if (length <= skipStart + skipEnd) {
        return true;
    }
    const Vec3 direction = (to - from) / length;
    const Vec3 span = direction * ((length - skipStart - skipEnd) / VoxelSize);
    const int steps = int(LongestAxis(span)) + 1;
    const Vec3 stride = span / float(steps);
    Vec3 voxel = ToGrid(from + direction * skipStart);
    for (int step = 0; step <= steps; ++step, voxel += stride) {
        if (IsSolid(voxel)) {
            return false;
        }
    }
    return true;
}

float ShadowGrid::Openness(Vec3 point, Vec3 normal) const {
    constexpr int Steps = 6;
    constexpr float D = 0.7071f;
    // Along the two tangents and the normal: four low feelers, and four higher ones between them.
    static const std::array Feelers{Vec3{0.96f, 0, 0.28f}, Vec3{-0.96f, 0, 0.28f},
                                    Vec3{0, 0.96f, 0.28f}, Vec3{0, -0.96f, 0.28f},
                                    Vec3{0.5f, 0.5f, D},   Vec3{-0.5f, 0.5f, D},
                                    Vec3{0.5f, -0.5f, D},  Vec3{-0.5f, -0.5f, D}};
    // The hint must not be parallel to the normal, or the cross product would vanish.
    const Vec3 hint = std::abs(normal.y) > 0.9f ? Vec3::Right : Vec3::Up;
    const Vec3 tangent = Cross(hint, normal).Normalized();
    const Vec3 bitangent = Cross(normal, tangent);
    const Vec3 start = ToGrid(point);
    float covered = 0.0f;
    for (Vec3 feeler : Feelers) {
        const Vec3 stride = tangent * feeler.x + bitangent * feeler.y + normal * feeler.z;
        Vec3 voxel = start;
        for (int step = 0; step < Steps; ++step) {
            voxel += stride;
            if (IsSolid(voxel)) {
                // Only the first hit counts, and less the farther it is: 1 at the first step, 1/6
                // at the sixth.
                covered += 1.0f - float(step) / Steps;
                break;
            }
        }
    }
    return 1.0f - covered / float(Feelers.size());
}

Vec3 ShadowGrid::Lift(Vec3 point, Vec3 normal) {
    // A slanted surface fills a thicker band of voxels: the sum is 1 for an upright wall along an
    // axis (0.129 m) and 1.41 at 45 degrees (0.182 m).
    const float thickness = std::abs(normal.x) + std::abs(normal.y) + std::abs(normal.z);
    return point + normal * (1.03f * VoxelSize * thickness);
}

// Compares before any rounding to int, since -0.5 would become 0 and pass as inside.
bool ShadowGrid::Contains(Vec3 voxel) const {
    return voxel.x >= 0.0f && voxel.y >= 0.0f && voxel.z >= 0.0f && voxel.x < _size.x &&
           voxel.y < _size.y && voxel.z < _size.z;
}

std::size_t ShadowGrid::ColumnOf(Vec3 voxel) const {
    return (std::size_t(int(voxel.z)) * std::size_t(_columnsAlongX)) + std::size_t(int(voxel.x));
}

// Contains must come first: it keeps both the index and the shift in range.
bool ShadowGrid::IsSolid(Vec3 voxel) const {
    return Contains(voxel) && (_columns[ColumnOf(voxel)] >> int(voxel.y) & 1) != 0;
}

}  // namespace Engine

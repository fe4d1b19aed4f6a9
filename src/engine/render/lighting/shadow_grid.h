#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// The surfaces that stop light, as voxels from the floor to 8 m above it. Outside, all is clear.
class ShadowGrid {
public:
    static constexpr float VoxelSize = 0.125f;

    ShadowGrid() = default;
    /// Covers the x and z of the two corners.
    ShadowGrid(Vec3 min, Vec3 max);

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);

    /// Whether the line meets no voxel, leaving out so many metres at each end.
    bool IsClear(Vec3 from, Vec3 to, float skipStart, float skipEnd) const;
    /// 1 in the open, falling towards 0 as things within arm's reach cover the side `normal`.
    float Openness(Vec3 point, Vec3 normal) const;
    /// A point of a surface, moved out of that surface's own voxels.
    static Vec3 Lift(Vec3 point, Vec3 normal);

private:
    Vec3 ToGrid(Vec3 point) const { return (point - _origin) / VoxelSize; }
    bool Contains(Vec3 voxel) const;
    std::size_t ColumnOf(Vec3 voxel) const;
    bool IsSolid(Vec3 voxel) const;

    Vec3 _origin;
    Vec3 _size;  ///< In voxels.
    int _columnsAlongX = 0;
    std::vector<std::uint64_t> _columns;  ///< One bit for each voxel, from the bottom.
};

}  // namespace Engine

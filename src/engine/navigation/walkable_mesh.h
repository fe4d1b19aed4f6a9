// The inside of the navigation mesh. Game code uses nav_mesh.h instead.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

/// A baked mesh in Detour, and the searches on it.
class WalkableMesh {
public:
    using Polygon = unsigned int;

    /// A point on the mesh.
    struct Spot {
        Vec3 position;
        Polygon polygon = 0;
    };

    /// The polygons that lead to a goal, or as near to it as can be.
    struct Route {
        std::vector<Polygon> polygons;
        Vec3 end;
        bool isComplete = false;
    };

    /// Takes over a tile that Detour has allocated.
    WalkableMesh(unsigned char* tile, int size);

    dtNavMesh& Detour() const { return *_mesh; }

    std::optional<Spot> Nearest(Vec3 point) const;
    Route FindRoute(const Spot& from, const Spot& to) const;
    /// The shortest line through those polygons.
    std::vector<Vec3> Corners(Vec3 from, Vec3 to, std::span<const Polygon> polygons) const;

private:
    std::optional<Spot> NearestWithin(Vec3 point, float reach) const;

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
    Vec3 _min;
    Vec3 _max;
};

// Recast and Detour take a vector as three floats in a row.

inline std::array<float, 3> ToFloats(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromFloats(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace Engine

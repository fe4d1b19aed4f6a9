#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

/// Triangles of one material that lie in one plane and face the same way.
struct Facet {
    Vec3 normal;
    Vec3 axisU;  ///< Level, unless the facet itself is.
    Vec3 axisV;
    float distance = 0.0f;  ///< Of the plane from the origin, along the normal.
    float area = 0.0f;
    Bounds bounds;
    std::vector<std::array<std::uint32_t, 3>> triangles;

    Vec2 ToPlane(Vec3 point) const { return {Dot(point, axisU), Dot(point, axisV)}; }
    Vec3 ToWorld(Vec2 point) const { return normal * distance + axisU * point.x + axisV * point.y; }
};

/// One part of a mesh that will never move again, in world space and sorted into planes.
struct StaticSurface {
    StaticSurface() = default;
    StaticSurface(const Mesh& mesh, std::size_t part, const Mat4& toWorld,
                  std::shared_ptr<Material> material);

    std::shared_ptr<Material> material;
    std::vector<MeshVertex> vertices;
    std::vector<Facet> facets;
};

}  // namespace Engine

/*
 * Moves one part of a mesh into world space and groups its triangles by plane and facing. The
 * vertices are transformed first, because the facets are measured from the moved positions. KeyOf
 * then decides which triangles belong together, and EmptyFacet sets up the axes that the facet's
 * plane coordinates rest on.
 */
#include "engine/render/lighting/static_surface.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/render/vector_math.h"

namespace Engine {
namespace {

using PlaneKey = std::array<long, 4>;

PlaneKey KeyOf(Vec3 normal, float distance) {
    // Two millimetres tell a poster from its wall.
    return {std::lround(normal.x * 256.0f), std::lround(normal.y * 256.0f),
            std::lround(normal.z * 256.0f), std::lround(distance * 500.0f)};
}

Facet EmptyFacet(Vec3 normal, Vec3 point) {
    Facet facet;
    facet.normal = normal;
    facet.distance = Dot(normal, point);
    // A hint parallel to the normal would make the cross product vanish. A wall with normal (1, 0,
    // 0) takes Up and gets axisU (0, 0, -1) and axisV (0, 1, 0).
    const Vec3 hint = std::abs(normal.y) > 0.99f ? Vec3::Forward : Vec3::Up;
    facet.axisU = Cross(hint, normal).Normalized();
    facet.axisV = Cross(normal, facet.axisU);
    facet.bounds = Bounds::At(point);
    return facet;
}

}  // namespace

StaticSurface::StaticSurface(const Mesh& mesh, std::size_t part, const Mat4& toWorld,
                             std::shared_ptr<Material> surfaceMaterial)
    : material(std::move(surfaceMaterial)) {
    const MeshData& data = mesh.Data();
    const auto begin = data.indices.begin() + data.parts[part].firstIndex;
    const auto end = begin + data.parts[part].indexCount;
    const float determinant = Determinant(toWorld);
    // An empty part has no lowest index to read, and a matrix that flattens space has no inverse.
    if (begin == end || determinant == 0.0f) {
        return;
    }

    const auto [lowest, highest] = std::minmax_element(begin, end);
    const Mat4 inverse = toWorld.Inverse();
    // Indices from 100 to 103 copy four vertices, renumbered 0 to 3 below.
    vertices.assign(data.vertices.begin() + *lowest, data.vertices.begin() + *highest + 1);
    for (MeshVertex& vertex : vertices) {
        vertex.position = toWorld.TransformPoint(vertex.position);
        // Multiplying by the transposed inverse keeps normals perpendicular under uneven scale.
        vertex.normal =
            Vec3{Dot(Column(inverse, 0), vertex.normal), Dot(Column(inverse, 1), vertex.normal),
                 Dot(Column(inverse, 2), vertex.normal)}
                .Normalized();
    }

    std::map<PlaneKey, std::size_t> facetOfPlane;
    for (auto index = begin; index != end; index += 3) {
        std::array triangle{index[0] - *lowest, index[1] - *lowest, index[2] - *lowest};
        // A mirroring matrix reverses the winding; swapping two corners restores it, so the normal
        // below points to the front.
        if (determinant < 0.0f) {
            std::swap(triangle[1], triangle[2]);
        }
        const Vec3 a = vertices[triangle[0]].position;
        const Vec3 b = vertices[triangle[1]].position;
        const Vec3 c = vertices[triangle[2]].position;
        const Vec3 cross = Cross(b - a, c - a);
        const float doubleArea = cross.Length();
        // The negated test skips NaN as well as slivers.
        if (!(doubleArea > 1e-9f)) {
            continue;
        }
        const Vec3 normal = cross / doubleArea;
        // Stores an index, since a pointer would dangle when `facets` grows.
        const auto [found, isNew] =
            facetOfPlane.try_emplace(KeyOf(normal, Dot(normal, a)), facets.size());
        Facet& facet = isNew ? facets.emplace_back(EmptyFacet(normal, a)) : facets[found->second];
        facet.triangles.push_back(triangle);
        facet.area += 0.5f * doubleArea;
        for (Vec3 corner : {a, b, c}) {
            facet.bounds.Include(corner);
        }
    }
}

}  // namespace Engine

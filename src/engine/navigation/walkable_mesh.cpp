/*
 * Wraps a Detour mesh and its query object for three searches that feed one another: Nearest gives
 * the spots that FindRoute needs, and the route's polygons and end can go to Corners. The searches
 * share the query's working memory although they are const, so they must not run on one mesh from
 * several threads at once.
 */
#include "engine/navigation/walkable_mesh.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include <DetourNavMeshQuery.h>

namespace Engine {
namespace {

// The header spells the type out to do without Detour's headers; a build with 64-bit references
// stops here.
static_assert(std::is_same_v<WalkableMesh::Polygon, dtPolyRef>);

constexpr int MaxSearchNodes = 8192;
/// One less than a crowd's corridor holds.
constexpr int MaxPolygons = 255;
constexpr float FirstReach = 1.0f;

}  // namespace

WalkableMesh::WalkableMesh(unsigned char* tile, int size)
    : _mesh(dtAllocNavMesh(), &dtFreeNavMesh), _query(dtAllocNavMeshQuery(), &dtFreeNavMeshQuery) {
    // The mesh owns the tile only once init succeeds, so on failure it is freed here.
    if (dtStatusFailed(_mesh->init(tile, size, DT_TILE_FREE_DATA))) {
        dtFree(tile);
        throw std::runtime_error("The navigation mesh could not be loaded");
    }
    _query->init(_mesh.get(), MaxSearchNodes);
    // The tile is looked up at x, y and layer 0, so its header must hold those values.
    const dtMeshHeader& header = *_mesh->getTileAt(0, 0, 0)->header;
    _min = FromFloats(header.bmin);
    _max = FromFloats(header.bmax);
}

std::optional<WalkableMesh::Spot> WalkableMesh::Nearest(Vec3 point) const {
    // No point of the mesh is farther away than this. A point that is not finite is turned away.
    const float wholeMesh = Distance(point, _min) + Distance(_min, _max);
    if (!std::isfinite(wholeMesh)) {
        return std::nullopt;
    }
    // A search looks in a box, so only an answer within its reach is sure to be the nearest.
    const std::optional<Spot> near = NearestWithin(point, FirstReach);
    const float distance = near ? Distance(near->position, point) : wholeMesh;
    // A hit at 0.6 m stands. One at 1.3 m, in a corner of the box, may not be the nearest, as
    // something at 1.1 m straight ahead lies outside; so the search runs again with a reach of
    // 1.3. With no hit, the reach covers the whole mesh.
    return near && distance <= FirstReach ? near : NearestWithin(point, distance);
}

std::optional<WalkableMesh::Spot> WalkableMesh::NearestWithin(Vec3 point, float reach) const {
    const dtQueryFilter filter;
    Polygon polygon = 0;
    float position[3] = {};
    _query->findNearestPoly(ToFloats(point).data(), ToFloats(Vec3::One * reach).data(), &filter,
                            &polygon, position);
    return polygon ? std::optional(Spot{FromFloats(position), polygon}) : std::nullopt;
}

WalkableMesh::Route WalkableMesh::FindRoute(const Spot& from, const Spot& to) const {
    const dtQueryFilter filter;
    Polygon polygons[MaxPolygons];
    int count = 0;
    _query->findPath(from.polygon, to.polygon, ToFloats(from.position).data(),
                     ToFloats(to.position).data(), &filter, polygons, &count, MaxPolygons);
    if (count == 0) {
        return {{from.polygon}, from.position, false};
    }
    // A goal that cannot be reached and a path cut off at MaxPolygons both end in another polygon.
    // The end is then that polygon's closest point to the goal.
    Route route{{polygons, polygons + count}, to.position, polygons[count - 1] == to.polygon};
    if (!route.isComplete) {
        float end[3] = {};
        _query->closestPointOnPoly(polygons[count - 1], ToFloats(to.position).data(), end, nullptr);
        route.end = FromFloats(end);
    }
    return route;
}

std::vector<Vec3> WalkableMesh::Corners(Vec3 from, Vec3 to,
                                        std::span<const Polygon> polygons) const {
    float points[MaxPolygons * 3];
    int count = 0;
    _query->findStraightPath(ToFloats(from).data(), ToFloats(to).data(), polygons.data(),
                             int(polygons.size()), points, nullptr, nullptr, &count, MaxPolygons);
    std::vector<Vec3> corners(count);
    for (int i = 0; i < count; ++i) {
        corners[i] = FromFloats(&points[i * 3]);
    }
    return corners;
}

}  // namespace Engine

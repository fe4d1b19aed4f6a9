/*
 * Bakes solids into a Detour mesh by way of Recast. Baker breaks them into triangles, draws these
 * into a height field, finds the open space above the ground, traces it into polygons and packs
 * those into a WalkableMesh. Each step consumes the result of the one before, so their order is
 * fixed. The result is null if there is no ground or nothing walkable is left, while a step that
 * fails throws.
 */
#include "engine/navigation/nav_mesh_baker.h"

#include <algorithm>
#include <stdexcept>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/walkable_mesh.h"

namespace Engine {
namespace {

constexpr float CellHeight = 0.05f;
/// Recast rounds a surface up to the next cell. With the grid raised this much, a floor that lies
/// exactly on a cell's border, as one at y = 0 does, stays at its height.
constexpr float GridLift = 0.001f;
constexpr float SteepestSlope = 45.0f;
constexpr float LongestEdge = 8.0f;
constexpr float EdgeErrorInCells = 1.1f;
constexpr int RegionMergeCells = 400;
constexpr int MaxPolygonCorners = 6;
// As many as 4000 by 4000 cells, which is 400 by 400 metres at a cell size of 0.1.
constexpr float MaxCells = 16e6f;
constexpr unsigned short WalkableFlag = 1;

// Frees a Recast object with its own function, also when a later Check throws.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded, const char* what) {
    if (!succeeded) {
        throw std::runtime_error(Format("The navigation mesh could not be baked: {0}", what));
    }
}

/// The solid's cross-section in its own space, clockwise from above; round ones get eight sides.
std::vector<Vec3> OutlineOf(const Solid& solid) {
    const Vec3 half = solid.HalfSize();
    if (solid.radius <= 0.0f) {
        return {
            {half.x, 0, half.z}, {half.x, 0, -half.z}, {-half.x, 0, -half.z}, {-half.x, 0, half.z}};
    }
    constexpr int Sides = 8;
    // Puts the corners outside the circle, so that the flat sides touch it and cut nothing off: a
    // radius of 0.5 gives a reach of about 0.541.
    const float reach = solid.radius / std::cos(Pi / Sides);
    std::vector<Vec3> outline;
    for (int side = 0; side < Sides; ++side) {
        // The half step turns a flat side, not a corner, toward each axis.
        const float angle = (float(side) + 0.5f) * 2.0f * Pi / Sides;
        outline.push_back(Vec3{std::sin(angle), 0.0f, std::cos(angle)} * reach);
    }
    return outline;
}

/// Three corners for each triangle of the prism round the solid, facing outward.
std::vector<Vec3> TrianglesOf(const Solid& solid) {
    const std::vector<Vec3> outline = OutlineOf(solid);
    const Vec3 up = Vec3::Up * solid.HalfSize().y;
    std::vector<Vec3> corners;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 a = outline[i];
        const Vec3 b = outline[(i + 1) % outline.size()];
        corners.insert(corners.end(), {a + up, a - up, b - up, a + up, b - up, b + up});
        // The caps are fans from the first corner, with the lower one wound the other way to face
        // down. A box makes 8 side and 4 cap triangles, 36 corners in all.
        if (i > 0 && i + 1 < outline.size()) {
            const Vec3 first = outline[0];
            corners.insert(corners.end(), {first + up, a + up, b + up, first - up, b - up, a - up});
        }
    }
    for (Vec3& corner : corners) {
        corner = solid.center + solid.rotation * corner;
    }
    return corners;
}

/// Recast's steps from solids to polygons.
class Baker {
public:
    // Keeps references to its arguments, so it must not outlive them. The agent's height is
    // rounded up, lest it be let in where it doesn't fit, and the step to the nearest cell: 1.83
    // becomes 37 cells and 0.32 becomes 6.
    Baker(const std::vector<Solid>& ground, const std::vector<Solid>& obstacles,
          const NavMeshSettings& settings)
        : _ground(ground),
          _obstacles(obstacles),
          _settings(settings),
          _heightCells(int(std::ceil(settings.agentHeight / CellHeight))),
          _stepCells(RoundToInt(settings.stepHeight / CellHeight)) {}

    std::shared_ptr<WalkableMesh> Bake() {
        // The height field is a temporary, freed at the end of this statement; the compact one
        // keeps nothing of it.
        const Owned<rcCompactHeightfield> openSpace = FindOpenSpace(*Rasterize());
        const Owned<rcPolyMesh> polygons = MakePolygons(*openSpace);
        return FlagPolygons(*polygons) ? MakeMesh(*polygons) : nullptr;
    }

private:
    Owned<rcHeightfield> Rasterize() {
        // Reads the first ground solid, so `_ground` must not be empty. Obstacles don't widen the
        // bounds, and what sticks out of them is clipped.
        auto low = ToFloats(_ground[0].center);
        auto high = low;
        for (const Solid& solid : _ground) {
            rcVmin(low.data(), ToFloats(solid.center - solid.Extents()).data());
            rcVmax(high.data(), ToFloats(solid.center + solid.Extents()).data());
        }
        // The spare cell below keeps the lift from cutting into the lowest solid. A bottom at
        // -0.98 rounds down to -1, goes one cell lower to -1.05 and ends at -1.049.
        low[1] = (std::floor(low[1] / CellHeight) - 1.0f) * CellHeight + GridLift;
        // Leaves headroom over the highest ground, so that obstacles hanging there are still seen.
        high[1] += _settings.agentHeight + CellHeight;
        const float cell = _settings.cellSize;
        // Must come before the grid is sized and allocated. A cell size of 0 fails here as well,
        // since nothing is less than 0 cells' worth of ground.
        Check((high[0] - low[0]) * (high[2] - low[2]) < MaxCells * cell * cell,
              "the ground is too large for its cell size");

        int width = 0;
        int depth = 0;
        rcCalcGridSize(low.data(), high.data(), cell, &width, &depth);
        Owned<rcHeightfield> field(rcAllocHeightfield(), &rcFreeHeightField);
        Check(rcCreateHeightfield(&_context, *field, width, depth, low.data(), high.data(), cell,
                                  CellHeight),
              "no height field");
        for (const Solid& solid : _ground) {
            RasterizeSolid(solid, true, *field);
        }
        for (const Solid& solid : _obstacles) {
            RasterizeSolid(solid, false, *field);
        }
        // Lets agents step onto low obstacles beside or on the ground. It comes before the height
        // filter, which must also judge the surfaces that it has just made walkable.
        rcFilterLowHangingWalkableObstacles(&_context, _stepCells, *field);
        rcFilterWalkableLowHeightSpans(&_context, _heightCells, *field);
        return field;
    }

    void RasterizeSolid(const Solid& solid, bool isGround, rcHeightfield& field) {
        const std::vector<Vec3> corners = TrianglesOf(solid);
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 normal = Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
            // The winding from TrianglesOf decides this, after the solid's rotation, so a tilted
            // floor is judged by its real slope. Other triangles are drawn all the same, because
            // they take up space.
            const bool isWalkable =
                isGround && normal.y > 0.0f && Angle(normal, Vec3::Up) <= SteepestSlope;
            Check(rcRasterizeTriangle(&_context, ToFloats(corners[i]).data(),
                                      ToFloats(corners[i + 1]).data(),
                                      ToFloats(corners[i + 2]).data(),
                                      isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, field, 1),
                  "a triangle was refused");
        }
    }

    Owned<rcCompactHeightfield> FindOpenSpace(rcHeightfield& field) {
        Owned<rcCompactHeightfield> space(rcAllocCompactHeightfield(), &rcFreeCompactHeightfield);
        const float cell = _settings.cellSize;
        // Erosion comes first, so that regions cover only places where the agent's centre may be,
        // and regions need the distance field. The smallest island is turned from square metres
        // into cells: 2 at a cell size of 0.25 makes 32.
        Check(
            rcBuildCompactHeightfield(&_context, _heightCells, _stepCells, field, *space) &&
                rcErodeWalkableArea(&_context, RoundToInt(_settings.agentRadius / cell), *space) &&
                rcBuildDistanceField(&_context, *space) &&
                rcBuildRegions(&_context, *space, 0, int(_settings.minIslandArea / (cell * cell)),
                               RegionMergeCells),
            "no regions");
        return space;
    }

    Owned<rcPolyMesh> MakePolygons(rcCompactHeightfield& space) {
        Owned<rcContourSet> contours(rcAllocContourSet(), &rcFreeContourSet);
        Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), &rcFreePolyMesh);
        // No contours means that nothing is walkable, which is no failure: the mesh stays empty,
        // FlagPolygons returns false and Bake gives null.
        Check(rcBuildContours(&_context, space, EdgeErrorInCells,
                              int(LongestEdge / _settings.cellSize), *contours) &&
                  (contours->nconts == 0 ||
                   rcBuildPolyMesh(&_context, *contours, MaxPolygonCorners, *polygons)),
              "no polygons");
        return polygons;
    }

    /// Recast sees only surfaces, and so finds room inside a large solid. Such polygons get no
    /// flag, which hides them from every search. False if no other is left.
    bool FlagPolygons(rcPolyMesh& mesh) const {
        bool isAnyWalkable = false;
        for (int polygon = 0; polygon < mesh.npolys; ++polygon) {
            // Each polygon takes twice `nvp` entries, first its corners and then its neighbours.
            // With 6 corners at most, polygon 3 starts at entry 36.
            const unsigned short* indices = &mesh.polys[polygon * mesh.nvp * 2];
            Vec3 waist = FromFloats(mesh.bmin) + Vec3::Up * (_settings.agentHeight * 0.5f);
            // Every polygon has at least three corners and is convex, so the middle of the first
            // three lies within it.
            for (int corner = 0; corner < 3; ++corner) {
                const unsigned short* cell = &mesh.verts[indices[corner] * 3];
                waist += Vec3{cell[0] * mesh.cs, cell[1] * mesh.ch, cell[2] * mesh.cs} / 3.0f;
            }
            const auto encloses = [&](const Solid& solid) {
                // A sphere round the solid rules out the distant ones before the exact distance is
                // worked out.
                const float reach = solid.halfCore.Length() + solid.radius;
                return Distance(waist, solid.center) < reach && solid.SignedDistance(waist) < 0.0f;
            };
            const bool isWalkable = std::none_of(_ground.begin(), _ground.end(), encloses) &&
                                    std::none_of(_obstacles.begin(), _obstacles.end(), encloses);
            mesh.flags[polygon] = isWalkable ? WalkableFlag : 0;
            isAnyWalkable |= isWalkable;
        }
        return isAnyWalkable;
    }

    std::shared_ptr<WalkableMesh> MakeMesh(const rcPolyMesh& mesh) const {
        dtNavMeshCreateParams params{};
        params.verts = mesh.verts;
        params.vertCount = mesh.nverts;
        params.polys = mesh.polys;
        params.polyAreas = mesh.areas;
        params.polyFlags = mesh.flags;
        params.polyCount = mesh.npolys;
        params.nvp = mesh.nvp;
        // Detour takes these three in metres, unlike the Recast steps, which count cells.
        params.walkableHeight = _settings.agentHeight;
        params.walkableRadius = _settings.agentRadius;
        params.walkableClimb = _settings.stepHeight;
        rcVcopy(params.bmin, mesh.bmin);
        rcVcopy(params.bmax, mesh.bmax);
        // The corners are stored as cells above this height, so rounding it moves the whole mesh
        // down by the lift: -1.049 goes back to -1.05.
        params.bmin[1] = std::round(params.bmin[1] / CellHeight) * CellHeight;  // Without the lift.
        params.cs = mesh.cs;
        params.ch = mesh.ch;
        params.buildBvTree = true;

        unsigned char* tile = nullptr;
        int size = 0;
        Check(dtCreateNavMeshData(&params, &tile, &size), "too many polygons");
        return std::make_shared<WalkableMesh>(tile, size);
    }

    const std::vector<Solid>& _ground;
    const std::vector<Solid>& _obstacles;
    const NavMeshSettings& _settings;
    int _heightCells;
    int _stepCells;
    rcContext _context{false};
};

}  // namespace

std::shared_ptr<WalkableMesh> BakeNavMesh(const std::vector<Solid>& ground,
                                          const std::vector<Solid>& obstacles,
                                          const NavMeshSettings& settings) {
    // Rasterize relies on this test for its first ground solid.
    return ground.empty() ? nullptr : Baker(ground, obstacles, settings).Bake();
}

}  // namespace Engine

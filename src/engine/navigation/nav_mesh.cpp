/*
 * Answers questions about walkable ground by asking the mesh that NavigationWorld holds at the
 * time of the call. Points are first moved to their nearest walkable spot, and without a mesh or
 * such a spot the answer is empty.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/navigation_world.h"
#include "engine/navigation/walkable_mesh.h"

namespace Engine {

float NavPath::Length() const {
    float length = 0.0f;
    // Starts at the second corner, so an empty path or a single corner measures 0.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += Distance(corners[i - 1], corners[i]);
    }
    return length;
}

namespace NavMesh {

std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) {
    const WalkableMesh* mesh = NavigationWorld::Get().Mesh();
    const auto spot = mesh ? mesh->Nearest(point) : std::nullopt;
    if (!spot || Distance(spot->position, point) > maxDistance) {
        return std::nullopt;
    }
    return spot->position;
}

NavPath FindPath(Vec3 from, Vec3 to) {
    const WalkableMesh* mesh = NavigationWorld::Get().Mesh();
    const auto start = mesh ? mesh->Nearest(from) : std::nullopt;
    const auto goal = mesh ? mesh->Nearest(to) : std::nullopt;
    if (!start || !goal) {
        return {};
    }
    const WalkableMesh::Route route = mesh->FindRoute(*start, *goal);
    // Ends at `route.end` and not at the goal, which may be cut off.
    return {mesh->Corners(start->position, route.end, route.polygons), route.isComplete};
}

}  // namespace NavMesh
}  // namespace Engine

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"

class dtCrowd;
struct dtCrowdAgent;

namespace Engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
class WalkableMesh;

/// Holds the current mesh and the crowd that walks on it.
class NavigationWorld final : public System {
public:
    static NavigationWorld& Get() { return Use<NavigationWorld>(); }

    NavigationWorld();

    void Step(Phase phase) override;

    /// Null if there is none. When it has changed, everybody loses their place in the crowd.
    const WalkableMesh* Mesh();

    void Add(NavMeshSurface& surface) { _surfaces.push_back(&surface); }
    void Add(NavMeshAgent& agent) { _agents.push_back(&agent); }
    void Add(NavMeshObstacle& obstacle) { _obstacles.push_back(&obstacle); }
    void Remove(NavMeshSurface& surface) { std::erase(_surfaces, &surface); }
    void Remove(NavMeshAgent& agent);
    void Remove(NavMeshObstacle& obstacle);

    /// Gives a place in the crowd, standing; empty if it is full. There must be a mesh.
    std::optional<int> Join(Vec3 position, float radius);
    void Leave(std::optional<int>& slot);
    dtCrowdAgent& Member(int slot);

private:
    void MakeCrowd();
    void PlaceObstacles();

    std::vector<NavMeshSurface*> _surfaces;
    std::vector<NavMeshAgent*> _agents;
    std::vector<NavMeshObstacle*> _obstacles;
    std::shared_ptr<WalkableMesh> _mesh;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> _crowd;
};

}  // namespace Engine

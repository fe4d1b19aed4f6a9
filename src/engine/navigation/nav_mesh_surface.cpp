/*
 * Sorts the fixed colliders under an object into ground and obstacles, has a mesh baked from them
 * and keeps the result. Enabling only lists the surface with the navigation world; the first call
 * of Mesh(), from Start or from that world, does the baking. Later calls return the kept mesh
 * until Bake runs again.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/navigation/nav_mesh_baker.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/collider.h"

namespace Engine {
namespace {

bool IsFixedScenery(const Collider& collider) {
    return collider.IsEnabled() && !collider.IsTrigger() && !collider.Carrier() &&
           !collider.GetComponentInParent<NavMeshIgnore>();
}

}  // namespace

void NavMeshSettings::Describe(Fields& fields) {
    fields("ground", ground);
    fields("obstacles", obstacles);
    fields("agentRadius", agentRadius);
    fields("agentHeight", agentHeight);
    fields("stepHeight", stepHeight);
    fields("cellSize", cellSize);
    fields("minIslandArea", minIslandArea);
    if (cellSize <= 0.0f) {
        throw DataError("must be more than 0").Within("cellSize");
    }
}

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::Bake() {
    std::vector<Solid> ground;
    std::vector<Solid> obstacles;
    for (const Collider* collider : GetComponentsInChildren<Collider>()) {
        if (!IsFixedScenery(*collider)) {
            continue;
        }
        const LayerId layer = collider->GetObject().Layer();
        // Ground is tested first, so a layer in both masks counts as ground; with both at All(),
        // nothing lands in obstacles.
        if (_settings.ground.Contains(layer)) {
            ground.push_back(collider->WorldShape());
        } else if (_settings.obstacles.Contains(layer)) {
            obstacles.push_back(collider->WorldShape());
        }
    }
    // Marks null results too, so a surface with nothing walkable is not baked again at each call
    // of Mesh().
    _isBaked = true;
    _mesh = BakeNavMesh(ground, obstacles, _settings);
}

void NavMeshSurface::OnEnable() {
    NavigationWorld::Get().Add(*this);
}

void NavMeshSurface::Start() {
    Mesh();
}

void NavMeshSurface::OnDisable() {
    NavigationWorld::Get().Remove(*this);
}

const std::shared_ptr<WalkableMesh>& NavMeshSurface::Mesh() {
    if (!_isBaked) {
        Bake();
    }
    return _mesh;
}

}  // namespace Engine

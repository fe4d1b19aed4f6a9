/*
 * Lists an obstacle with the navigation world while it is enabled, and unlists it after.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/navigation/navigation_world.h"

namespace Engine {

void NavMeshObstacle::OnEnable() {
    NavigationWorld::Get().Add(*this);
}

void NavMeshObstacle::OnDisable() {
    NavigationWorld::Get().Remove(*this);
}

}  // namespace Engine

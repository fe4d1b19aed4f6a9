/*
 * Enters the navigation components in the type table with one call, which needs their full
 * definitions, hence the includes.
 */
#include "engine/navigation/navigation_types.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/type_table.h"

namespace Engine {

void RegisterNavigationTypes(TypeTable& types) {
    types.Add<NavMeshSurface, NavMeshIgnore, NavMeshAgent, NavMeshObstacle>();
}

}  // namespace Engine

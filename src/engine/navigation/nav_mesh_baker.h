#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/solid.h"

namespace Engine {

/// Finds where an agent can stand: on top of `ground`, and clear of the rest of it and of
/// `obstacles`. Null if that is nowhere.
std::shared_ptr<WalkableMesh> BakeNavMesh(const std::vector<Solid>& ground,
                                          const std::vector<Solid>& obstacles,
                                          const NavMeshSettings& settings);

}  // namespace Engine

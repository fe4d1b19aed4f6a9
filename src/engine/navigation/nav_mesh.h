// Questions about the walkable ground of the current `NavMeshSurface`.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

struct NavPath {
    std::vector<Vec3> corners;  ///< From start to end; empty where there is no mesh.
    /// False if the goal is cut off; the path then ends as near to it as it can.
    bool isComplete = false;

    float Length() const;
};

namespace NavMesh {

/// The walkable point nearest to `point`; empty if there is none within `maxDistance`.
std::optional<Vec3> SamplePosition(Vec3 point,
                                   float maxDistance = std::numeric_limits<float>::max());

/// The way between the walkable points nearest to the two.
NavPath FindPath(Vec3 from, Vec3 to);

}  // namespace NavMesh
}  // namespace Engine

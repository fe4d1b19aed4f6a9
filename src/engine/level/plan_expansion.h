#pragma once

#include "engine/core/json.h"

namespace Engine {

/// Turns the "plan" of a level's root into objects: a `PlanStructure` and all that the plan places.
/// They are ordinary nodes, so the level's components can refer to them by name.
void ExpandPlan(Json& root, const Json& plan);

}  // namespace Engine

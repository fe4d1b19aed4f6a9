/*
 * Adds `PlanStructure` to the given type table, and registers `ExpandPlan` with the shared
 * `Content` as the "plan" generator.
 */
#include "engine/level/level_types.h"

#include "engine/level/plan_expansion.h"
#include "engine/level/plan_structure.h"
#include "engine/scene/content.h"
#include "engine/scene/type_table.h"

namespace Engine {

void RegisterLevelTypes(TypeTable& types) {
    types.Add<PlanStructure>();
    Content::Get().AddGenerator("plan", ExpandPlan);
}

}  // namespace Engine

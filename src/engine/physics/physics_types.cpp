#include "engine/physics/physics_types.h"

#include "engine/scene/type_table.h"

namespace Engine {

void RegisterPhysicsTypes(TypeTable& types) {
    types.Add<>();
}

}  // namespace Engine

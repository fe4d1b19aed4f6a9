#include "behaviours/behaviour_types.h"

#include "engine/scene/type_table.h"

namespace Game {

void RegisterBehaviourTypes(Engine::TypeTable& types) {
    types.Add<>();
}

}  // namespace Game

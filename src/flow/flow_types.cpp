#include "flow/flow_types.h"

#include "engine/scene/type_table.h"

namespace Game {

void RegisterFlowTypes(Engine::TypeTable& types) {
    types.Add<>();
}

}  // namespace Game

#include "units/unit_types.h"

#include "engine/scene/type_table.h"

namespace Game {

void RegisterUnitTypes(Engine::TypeTable& types) {
    types.Add<>();
}

}  // namespace Game

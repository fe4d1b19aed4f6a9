#include "foundation/foundation_types.h"

#include "engine/scene/type_table.h"

namespace Game {

void RegisterFoundationTypes(Engine::TypeTable& types) {
    types.Add<>();
}

}  // namespace Game

#include "gameplay/gameplay_types.h"

#include "engine/scene/type_table.h"

namespace Game {

void RegisterGameplayTypes(Engine::TypeTable& types) {
    types.Add<>();
}

}  // namespace Game

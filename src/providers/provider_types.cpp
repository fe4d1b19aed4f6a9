#include "providers/provider_types.h"

#include "engine/scene/type_table.h"

namespace Game {

void RegisterProviderTypes(Engine::TypeTable& types) {
    types.Add<>();
}

}  // namespace Game

#include "services/service_types.h"

#include "engine/scene/type_table.h"

namespace Game {

void RegisterServiceTypes(Engine::TypeTable& types) {
    types.Add<>();
}

}  // namespace Game

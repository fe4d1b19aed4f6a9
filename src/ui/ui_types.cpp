#include "ui/ui_types.h"

#include "engine/scene/type_table.h"

namespace Game {

void RegisterUiTypes(Engine::TypeTable& types) {
    types.Add<>();
}

}  // namespace Game

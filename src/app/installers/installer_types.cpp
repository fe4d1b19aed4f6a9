#include "app/installers/installer_types.h"

#include "engine/scene/type_table.h"

namespace Game {

void RegisterInstallerTypes(Engine::TypeTable& types) {
    types.Add<>();
}

}  // namespace Game

/*
 * Prepares the runtime in a fixed order and then loads the first scene.
 */
#include "app/launch.h"

#include "app/game_types.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_table.h"
#include "foundation/logging/build_debug_log_configurator.h"
#include "providers/local_providers.h"

namespace Game {

void Launch(Engine::Runtime& runtime) {
    BuildDebugLogConfigurator::Configure();
    RegisterGameTypes(Engine::TypeTable::Get());
    BindLocalProviders(runtime.RootContainer());
    // This comes last, since the scene's content names registered classes and its installers may
    // need the providers.
    Engine::Scenes::Load(0);
}

}  // namespace Game

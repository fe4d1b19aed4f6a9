/*
 * Fills one type table by passing it to each module's registration function in turn, the engine's
 * first and the installers' last. A new module whose classes content should name needs its own
 * call here.
 */
#include "app/game_types.h"

#include "app/installers/installer_types.h"
#include "behaviours/behaviour_types.h"
#include "engine/engine_types.h"
#include "flow/flow_types.h"
#include "foundation/foundation_types.h"
#include "gameplay/gameplay_types.h"
#include "providers/provider_types.h"
#include "services/service_types.h"
#include "ui/ui_types.h"
#include "units/unit_types.h"

namespace Game {

void RegisterGameTypes(Engine::TypeTable& types) {
    Engine::RegisterEngineTypes(types);
    RegisterFoundationTypes(types);
    RegisterProviderTypes(types);
    RegisterUnitTypes(types);
    RegisterBehaviourTypes(types);
    RegisterGameplayTypes(types);
    RegisterFlowTypes(types);
    RegisterUiTypes(types);
    RegisterServiceTypes(types);
    RegisterInstallerTypes(types);
}

}  // namespace Game

/*
 * Adds the trial components and the trial config to the type table that is passed in. A new trial
 * type has to be listed here too if it is to be in the table.
 */
#include "ui/prototypes/prototype_types.h"

#include "engine/scene/type_table.h"
#include "ui/prototypes/direction_arrows.h"
#include "ui/prototypes/method_runner.h"
#include "ui/prototypes/navigation_trials.h"
#include "ui/prototypes/progress_trials.h"
#include "ui/prototypes/quest_pointer.h"

namespace Game {

void RegisterPrototypeTypes(Engine::TypeTable& types) {
    types.Add<WorldToUIDirection, WorldToUIDirectionConverter, WorldToUIDirectionConverter1,
              QuestPointer>();
    types.Add<MethodRunner, FollowTarget, SettingsAI, ProgressTest, LocationProgressInfoCreator>();
}

}  // namespace Game

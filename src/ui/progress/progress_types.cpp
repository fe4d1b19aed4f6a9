/*
 * Enters the progress components and configs in the engine's type table, in three groups: the
 * general bars with their parts, the bar of locations, and the events channel. A new type has to
 * join them before content can name it.
 */
#include "ui/progress/progress_types.h"

#include "engine/scene/type_table.h"
#include "ui/progress/locations_progress_loader.h"
#include "ui/progress/progress_parts_bar.h"
#include "ui/progress/steps_progression_events_channel.h"
#include "ui/progress/target_progress_bar.h"

namespace Game {

void RegisterProgressTypes(Engine::TypeTable& types) {
    types.Add<FillBar, ProgressBar, ProgressLevels, TargetProgressBar, TargetsController,
              TargetMark, ProgressPartsBar, ProgressPart, ShowPartAnimation>();
    types.Add<LocationsProgressBar, LocationProgressPart, LocationProgressPartAnimation,
              LocationsProgressLoader>();
    types.Add<StepsProgressionEventsChannel>();
}

}  // namespace Game

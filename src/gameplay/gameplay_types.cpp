#include "gameplay/gameplay_types.h"

#include "engine/scene/type_table.h"
#include "gameplay/level/exit_room.h"
#include "gameplay/level/spawn_points.h"

namespace Game {

void RegisterGameplayTypes(Engine::TypeTable& types) {
    types.Add<ExitRoom, SpawnPoints, StartPoint>();
}

}  // namespace Game

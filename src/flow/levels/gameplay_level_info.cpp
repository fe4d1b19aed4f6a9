/*
 * Binds the level anchor's references by name; the accessors of the required ones return
 * references without a null test, while `GroundKeys` hands out a pointer that may be null.
 */
#include "flow/levels/gameplay_level_info.h"

#include "gameplay/repair/repair_item.h"
#include "gameplay/repair/repair_items_holder.h"

namespace Game {

void GameplayLevelInfo::Describe(Engine::Fields& fields) {
    fields.Required("hunterData", _hunterData);
    fields.Required("hunterSpawnPoints", _hunterSpawnPoints);
    fields.Required("victimSpawnPoints", _victimSpawnPoints);
    fields.Required("repairItemsHolder", _repairItemsHolder);
    fields.Required("door", _door);
    fields.Required("exitRoom", _exitRoom);
    fields("groundKeys", _groundKeys);
}

}  // namespace Game

/*
 * Adds the repair items, their config, their holder and a door trigger to the engine's type table
 * in one function. The item headers are included here, while this function's own header only
 * forward-declares the table, so a caller does not pull in the item classes. The types are passed
 * as template arguments, and no item is created here by name.
 */
#include "gameplay/repair/repair_types.h"

#include "engine/scene/type_table.h"
#include "gameplay/repair/items/aimed_items.h"
#include "gameplay/repair/items/arcade_items.h"
#include "gameplay/repair/items/collected_items.h"
#include "gameplay/repair/items/common_items.h"
#include "gameplay/repair/items/exit_doors.h"
#include "gameplay/repair/items/mall_items.h"
#include "gameplay/repair/items/office_items.h"
#include "gameplay/repair/items/water_park_items.h"
#include "gameplay/repair/repair_item_config.h"
#include "gameplay/repair/repair_items_holder.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_service.h"
#include "units/skins/skin_services.h"
#include "units/status/unit_key_service.h"

namespace Game {

// A new item class needs its header included above and its name in one of these lists, or this
// function leaves it out of the table.
void RegisterRepairTypes(Engine::TypeTable& types) {
    types.Add<RepairItem, RepairItemConfig, RepairItemsHolder>();
    types.Add<DoorRepairItem, TrainDoorItem, CloseDoorTrigger>();
    types.Add<BoxRepairItem, CameraRepairItem, ComputerRepairItem, ElectricityRepairItem,
              PaintRepairItem, AnimatedRepairItem, ActivableRepairItem>();
    types.Add<TentacleRepairItem, LanternRepairItem, DuckRepairItem, PickupRepairItem>();
    types.Add<ArchiveTentaclesRepairItem, ArmShelvesRepairItem, LevelRepairItem>();
    types.Add<AltarRepairItem, BottlesRepairItem, CashRegisterRepairItem, DoorEyesRepairItem,
              FolderRepairItem, LightJarRepairItem, ToyRepairItem, WebRepairItem>();
    types.Add<DirtyPipeRepairItem, PipeValveRepairItem, PortalTentacleRepairItem,
              SavingTorusRepairItem, SlimePipeRepairItem, TentacleClosetRepairItem>();
    types.Add<ButtonsRepairItem, HiddenStashRepairItem>();
    types.Add<PhysicsBallRepairItem, ThrowingArcadeItem>();
}

}  // namespace Game

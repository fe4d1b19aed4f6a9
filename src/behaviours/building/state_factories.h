// A factory for each state. The container needs the services that they name as complete types.
#pragma once

#include "behaviours/building/state_factory.h"
#include "behaviours/unit_states.h"
#include "flow/haptics/vibrations_service.h"
#include "gameplay/post_processing/post_processor_service.h"
#include "gameplay/repair/repair_item_service.h"
#include "units/core/unit_service.h"
#include "units/footprints/unit_footprint_service.h"
#include "units/health/unit_health_service.h"
#include "units/input/input_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/names/unit_name_service.h"
#include "units/navigation/navigation_service.h"
#include "units/player/player_input_service.h"
#include "units/player/player_service.h"
#include "units/reactions/unit_reaction_service.h"
#include "units/repair/unit_repair_service.h"
#include "units/sight/unit_field_of_view_service.h"
#include "units/sounds/unit_sound_service.h"
#include "units/status/unit_invisible_service.h"
#include "units/status/unit_key_service.h"

namespace Game {

using AIHunterIdleStateFactory = StateFactoryOf<AIHunterIdleState>;
using AIHunterLookAroundStateFactory = StateFactoryOf<AIHunterLookAroundState>;
using AIHunterRunToVictimStateFactory = StateFactoryOf<AIHunterRunToVictimState>;
using AIHunterWanderingStateFactory = StateFactoryOf<AIHunterWanderingState>;
using HunterVictoryStateFactory = StateFactoryOf<HunterVictoryState>;
using PlayerHunterMoveStateFactory = StateFactoryOf<PlayerHunterMoveState>;
using PlayerIdleHunterStateFactory = StateFactoryOf<PlayerIdleHunterState>;
using AIIdleVictimStateFactory = StateFactoryOf<AIIdleVictimState>;
using AIVictimLookAroundStateFactory = StateFactoryOf<AIVictimLookAroundState>;
using AIVictimMoveToRepairItemStateFactory = StateFactoryOf<AIVictimMoveToRepairItemState>;
using AIVictimRunFromHunterStateFactory = StateFactoryOf<AIVictimRunFromHunterState>;
using AIVictimRunToHunterStateFactory = StateFactoryOf<AIVictimRunToHunterState>;
using AIVictimWanderingStateFactory = StateFactoryOf<AIVictimWanderingState>;
using PlayerVictimIdleStateFactory = StateFactoryOf<PlayerIdleVictimState>;
using PlayerVictimMoveStateFactory = StateFactoryOf<PlayerVictimMoveState>;
using VictimDeathStateFactory = StateFactoryOf<VictimDeathState>;
using VictimFrozenStateFactory = StateFactoryOf<VictimFrozenState>;
using VictimVictoryStateFactory = StateFactoryOf<VictimVictoryState>;
using AIVictimRepairItemStateFactory = StateFactoryOf<AIVictimRepairItemState>;

}  // namespace Game

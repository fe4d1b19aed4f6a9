#pragma once

#include "behaviours/building/state_factory.h"
#include "behaviours/unit_states.h"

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

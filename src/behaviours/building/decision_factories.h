// A factory for each decision. The container needs the services that they name as complete types.
#pragma once

#include "behaviours/building/decision_factory.h"
#include "behaviours/hunter/hunter_decisions.h"
#include "behaviours/victim/victim_decisions.h"
#include "gameplay/repair/repair_item_service.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/input/input_handler.h"
#include "units/input/input_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_service.h"
#include "units/repair/unit_repair_service.h"
#include "units/sight/unit_field_of_view_service.h"
#include "units/status/unit_freeze_service.h"
#include "units/status/unit_invisible_service.h"

namespace Game {

using AIHunterCanLookAroundDecisionFactory = DecisionFactoryOf<AIHunterCanLookAroundDecision>;
using AIHunterHasTargetDecisionFactory = DecisionFactoryOf<AIHunterHasTargetDecision>;
using AIHunterTimeIsPassedDecisionFactory = DecisionFactoryOf<AIHunterTimeIsPassedDecision>;
using HunterInputIsDownDecisionFactory = DecisionFactoryOf<HunterInputIsDownDecision>;
using HunterInputIsStoppedDecisionFactory = DecisionFactoryOf<HunterInputIsStoppedDecision>;
using AIVictimCanLookAroundDecisionFactory = DecisionFactoryOf<AIVictimCanLookAroundDecision>;
using AIVictimDistanceToHunterLessOrEqualDecisionFactory =
    DecisionFactoryOf<AIVictimDistanceToHunterLessOrEqualDecision>;
using AIVictimHasRepairItemDecisionFactory = DecisionFactoryOf<AIVictimHasRepairItemDecision>;
using AIVictimHunterInViewZoneDecisionFactory = DecisionFactoryOf<AIVictimHunterInViewZoneDecision>;
using AIVictimIsArrivedDecisionFactory = DecisionFactoryOf<AIVictimIsArrivedDecision>;
using AIVictimTimeIsPassedDecisionFactory = DecisionFactoryOf<AIVictimTimeIsPassedDecision>;
using VictimInputIsDownDecisionFactory = DecisionFactoryOf<VictimInputIsDownDecision>;
using VictimInputIsStoppedDecisionFactory = DecisionFactoryOf<VictimInputIsStoppedDecision>;
using VictimIsAliveDecisionFactory = DecisionFactoryOf<VictimIsAliveDecision>;
using VictimIsFrozenDecisionFactory = DecisionFactoryOf<VictimIsFrozenDecision>;
using AIVictimDistanceToRepairItemLessOfEqualDecisionFactory =
    DecisionFactoryOf<AIVictimDistanceToRepairItemLessOfEqualDecision>;

}  // namespace Game

#pragma once

#include "behaviours/building/decision_factory.h"
#include "behaviours/hunter/hunter_decisions.h"
#include "behaviours/victim/victim_decisions.h"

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

/*
 * Registers the classes that behaviour content can name: the behaviour configs, the state infos
 * and the decision configs. Infos and configs are only descriptions, from which BehaviourFactory
 * has the real states and decisions built for each unit.
 */
#include "behaviours/behaviour_types.h"

#include "behaviours/hunter/hunter_decisions.h"
#include "behaviours/unit_states.h"
#include "behaviours/victim/victim_decisions.h"
#include "engine/scene/type_table.h"

namespace Game {

void RegisterBehaviourTypes(Engine::TypeTable& types) {
    types.Add<HunterBehaviourConfig, VictimBehaviourConfig>();
    // These are the infos of hunter states, for both computer-controlled and player-controlled
    // hunters.
    types.Add<AIHunterRunToVictimStateInfo, AIIdleHunterStateInfo, AIHunterWanderingStateInfo,
              AIHunterLookAroundStateInfo, PlayerIdleHunterStateInfo, PlayerHunterMoveStateInfo,
              HunterVictoryStateInfo>();
    types.Add<AIHunterHasTargetDecisionConfig, AIHunterCanLookAroundDecisionConfig,
              AIHunterTimeIsPassedDecisionConfig, HunterInputIsDownDecisionConfig,
              HunterInputIsStoppedDecisionConfig>();
    // The victim states follow. Each info in this call and the one for hunters has a matching
    // factory in UnitStateFactoryInstaller, and the two lists must be kept in step.
    types.Add<VictimDeathStateInfo, VictimFrozenStateInfo, VictimVictoryStateInfo,
              PlayerIdleVictimStateInfo, PlayerVictimMoveStateInfo,
              AIVictimMoveToRepairItemStateInfo, AIVictimRepairItemStateInfo, AIIdleVictimStateInfo,
              AIVictimWanderingStateInfo, AIVictimLookAroundStateInfo,
              AIVictimRunFromHunterStateInfo, AIVictimRunToHunterStateInfo>();
    // The victim decisions, like those of the hunter, are matched by the factories in
    // UnitDecisionFactoryInstaller.
    types.Add<
        AIVictimDistanceToHunterLessOfEqualDecisionConfig, AIVictimHunterInViewZoneDecisionConfig,
        AIVictimHasRepairItemDecisionConfig, AIVictimDistanceToRepairItemLessOfEqualDecisionConfig,
        AIVictimIsArrivedDecisionConfig, VictimIsAliveDecisionConfig, VictimIsFrozenDecisionConfig,
        AIVictimCanLookAroundDecisionConfig, AIVictimTimeIsPassedDecisionConfig,
        VictimInputIsDownDecisionConfig, VictimInputIsStoppedDecisionConfig>();
}

}  // namespace Game

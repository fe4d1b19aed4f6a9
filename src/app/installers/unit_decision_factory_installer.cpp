/*
 * Fills a container with the factories of unit decisions, one binding for each, all under the base
 * DecisionFactory. The composite is bound last by its own class, and that is the type
 * UnitBehaviourInstaller asks this child container for.
 */
#include "app/installers/unit_decision_factory_installer.h"

#include "behaviours/building/decision_factories.h"
#include "engine/core/container.h"

namespace Game {

void UnitDecisionFactoryInstaller::Install(Engine::Container& container) {
    // The sixteen factories match the sixteen decision configs that RegisterBehaviourTypes lists,
    // five for hunters and eleven for victims. A new decision needs an entry in both places.
    container.Bind<AIHunterCanLookAroundDecisionFactory>().As<DecisionFactory>();
    container.Bind<AIHunterHasTargetDecisionFactory>().As<DecisionFactory>();
    container.Bind<AIHunterTimeIsPassedDecisionFactory>().As<DecisionFactory>();
    container.Bind<HunterInputIsDownDecisionFactory>().As<DecisionFactory>();
    container.Bind<HunterInputIsStoppedDecisionFactory>().As<DecisionFactory>();
    container.Bind<AIVictimCanLookAroundDecisionFactory>().As<DecisionFactory>();
    container.Bind<AIVictimDistanceToHunterLessOrEqualDecisionFactory>().As<DecisionFactory>();
    container.Bind<AIVictimHasRepairItemDecisionFactory>().As<DecisionFactory>();
    container.Bind<AIVictimHunterInViewZoneDecisionFactory>().As<DecisionFactory>();
    container.Bind<AIVictimIsArrivedDecisionFactory>().As<DecisionFactory>();
    container.Bind<AIVictimTimeIsPassedDecisionFactory>().As<DecisionFactory>();
    container.Bind<VictimInputIsDownDecisionFactory>().As<DecisionFactory>();
    container.Bind<VictimInputIsStoppedDecisionFactory>().As<DecisionFactory>();
    container.Bind<VictimIsAliveDecisionFactory>().As<DecisionFactory>();
    container.Bind<VictimIsFrozenDecisionFactory>().As<DecisionFactory>();
    container.Bind<AIVictimDistanceToRepairItemLessOfEqualDecisionFactory>().As<DecisionFactory>();
    // Without this binding the child container would have no composite to give to its parent.
    container.Bind<CompositeDecisionFactory>();
}

}  // namespace Game

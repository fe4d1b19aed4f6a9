#include "app/installers/unit_behaviour_installer.h"

#include "behaviours/building/behaviour_factory.h"
#include "behaviours/building/decision_factories.h"
#include "behaviours/building/state_factories.h"
#include "behaviours/configs/behaviour_config_repository.h"
#include "behaviours/unit_behaviour_service.h"
#include "foundation/ticks/updater.h"
#include "units/configs/unit_config_repository.h"

namespace Game {

void UnitBehaviourInstaller::InstallBindings(Engine::Container& container) {
    container.BindFromSubContainer<CompositeStateFactory>(&UnitStateFactoryInstaller::Install);
    container.BindFromSubContainer<CompositeDecisionFactory>(
        &UnitDecisionFactoryInstaller::Install);
    container.Bind<BehaviourFactory>();
    container.Bind<BehaviourConfigRepository>(_configCollection).As<IBehaviourConfigRepository>();
    // It must be listening before the first unit is made.
    container.Bind<UnitBehaviourService>().As<IUnitBehaviourService>().Eager();
}

void UnitStateFactoryInstaller::Install(Engine::Container& container) {
    container.Bind<AIHunterIdleStateFactory>().As<StateFactory>();
    container.Bind<AIHunterLookAroundStateFactory>().As<StateFactory>();
    container.Bind<AIHunterRunToVictimStateFactory>().As<StateFactory>();
    container.Bind<AIHunterWanderingStateFactory>().As<StateFactory>();
    container.Bind<HunterVictoryStateFactory>().As<StateFactory>();
    container.Bind<PlayerHunterMoveStateFactory>().As<StateFactory>();
    container.Bind<PlayerIdleHunterStateFactory>().As<StateFactory>();
    container.Bind<AIIdleVictimStateFactory>().As<StateFactory>();
    container.Bind<AIVictimLookAroundStateFactory>().As<StateFactory>();
    container.Bind<AIVictimMoveToRepairItemStateFactory>().As<StateFactory>();
    container.Bind<AIVictimRunFromHunterStateFactory>().As<StateFactory>();
    container.Bind<AIVictimRunToHunterStateFactory>().As<StateFactory>();
    container.Bind<AIVictimWanderingStateFactory>().As<StateFactory>();
    container.Bind<PlayerVictimIdleStateFactory>().As<StateFactory>();
    container.Bind<PlayerVictimMoveStateFactory>().As<StateFactory>();
    container.Bind<VictimDeathStateFactory>().As<StateFactory>();
    container.Bind<VictimFrozenStateFactory>().As<StateFactory>();
    container.Bind<VictimVictoryStateFactory>().As<StateFactory>();
    container.Bind<AIVictimRepairItemStateFactory>().As<StateFactory>();
    container.Bind<CompositeStateFactory>();
}

void UnitDecisionFactoryInstaller::Install(Engine::Container& container) {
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
    container.Bind<CompositeDecisionFactory>();
}

}  // namespace Game

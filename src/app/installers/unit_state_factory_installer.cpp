/*
 * Fills a container with the factories of unit states, one binding for each, all under the base
 * StateFactory. The composite is bound by its own class, so that UnitBehaviourInstaller can take
 * it out of this child container.
 */
#include "app/installers/unit_state_factory_installer.h"

#include "behaviours/building/state_factories.h"
#include "engine/core/container.h"

namespace Game {

void UnitStateFactoryInstaller::Install(Engine::Container& container) {
    // The nineteen factories match the nineteen state infos that RegisterBehaviourTypes lists,
    // seven for hunters and twelve for victims. An info that content can name but that has no
    // factory here would leave the composite with nothing to build it from.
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
    // This is the one type that the parent container requests from here.
    container.Bind<CompositeStateFactory>();
}

}  // namespace Game

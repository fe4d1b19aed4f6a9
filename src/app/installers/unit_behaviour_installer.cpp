/*
 * Binds what turns behaviour configs into running behaviours. The state and decision factories are
 * gathered in child containers, BehaviourFactory builds on the two composites, and the behaviour
 * service sits on top.
 */
#include "app/installers/unit_behaviour_installer.h"

#include "app/installers/unit_decision_factory_installer.h"
#include "app/installers/unit_state_factory_installer.h"
#include "behaviours/building/behaviour_factory.h"
#include "behaviours/building/decision_factory.h"
#include "behaviours/building/state_factory.h"
#include "behaviours/configs/behaviour_config_repository.h"
#include "behaviours/unit_behaviour_service.h"
#include "foundation/ticks/updater.h"
#include "units/configs/unit_config_repository.h"
#include "units/core/unit_service.h"

namespace Game {

void UnitBehaviourInstaller::InstallBindings(Engine::Container& container) {
    // Install puts the single state factories into a child container, and this container gets the
    // composite from there. The composite of decisions below works the same way.
    container.BindFromSubContainer<CompositeStateFactory>(&UnitStateFactoryInstaller::Install);
    container.BindFromSubContainer<CompositeDecisionFactory>(
        &UnitDecisionFactoryInstaller::Install);
    container.Bind<BehaviourFactory>();
    container.Bind<BehaviourConfigRepository>(_configCollection).As<IBehaviourConfigRepository>();
    // It must be listening before the first unit is made.
    container.Bind<UnitBehaviourService>().As<IUnitBehaviourService>().Eager();
}

}  // namespace Game

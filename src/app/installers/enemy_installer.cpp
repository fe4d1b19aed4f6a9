/*
 * Binds the enemy service and the enemy behaviour service, each behind its interface and neither
 * Eager, into the container that the calling installer passes in.
 */
#include "app/installers/enemy_installer.h"

#include "behaviours/unit_behaviour_service.h"
#include "units/configs/unit_config_repository.h"
#include "units/core/unit_service.h"
#include "units/enemies/enemy_behaviour_service.h"
#include "units/enemies/enemy_service.h"
#include "units/health/unit_health_service.h"

namespace Game {

void EnemyInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<EnemyBehaviourService>().As<IEnemyBehaviourService>();
    container.Bind<EnemyService>().As<IEnemyService>();
}

}  // namespace Game

/*
 * Gives each enemy a state that fits its role and health, and the dead victims get the death state
 * whichever way the switch goes.
 */
#include "units/enemies/enemy_behaviour_service.h"

#include "behaviours/unit_behaviour_service.h"
#include "behaviours/unit_states.h"
#include "units/enemies/enemy_service.h"
#include "units/health/unit_health_service.h"

namespace Game {

void EnemyBehaviourService::EnableAll() {
    // Walks a copy, so an enemy added or removed while a state starts cannot invalidate the loop.
    for (const UnitId enemyId : std::vector(_enemyService.Enemies())) {
        if (_enemyService.IsHunter(enemyId)) {
            _behaviourService.Enable<AIHunterWanderingState>(enemyId);
        } else if (_healthService.IsAlive(enemyId)) {
            _behaviourService.Enable<AIVictimWanderingState>(enemyId);
        } else {
            _behaviourService.Enable<VictimDeathState>(enemyId);
        }
    }
}

void EnemyBehaviourService::DisableAll() {
    for (const UnitId enemyId : std::vector(_enemyService.Enemies())) {
        if (_enemyService.IsHunter(enemyId)) {
            _behaviourService.Enter<AIHunterIdleState>(enemyId);
        } else if (_healthService.IsAlive(enemyId)) {
            _behaviourService.Enter<AIIdleVictimState>(enemyId);
        } else {
            _behaviourService.Enter<VictimDeathState>(enemyId);
        }
        // Comes after Enter, so the state left in place is the idle or death one, not the
        // wandering one.
        _behaviourService.Disable(enemyId);
    }
}

}  // namespace Game

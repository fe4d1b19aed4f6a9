/*
 * Keeps one list of enemies over the two role services, which do the actual creating and removing.
 * Both kinds of creation end in Enlist, which lists the unit before it announces it. Removal runs
 * the other way round: announce, unlist, then hand the id to the service of its role.
 */
#include "units/enemies/enemy_service.h"

#include <algorithm>

#include "units/core/unit_service.h"

namespace Game {

EnemyService::EnemyService(IVictimService& victimService, IHunterService& hunterService,
                           IUnitConfigRepository& configRepository)
    : _victimService(victimService),
      _hunterService(hunterService),
      _randomUnitConfig(configRepository) {}

UnitId EnemyService::CreateHunter(const std::string& hunterId, Vec3 position, Quat rotation) {
    return Enlist(_hunterService.Create(hunterId, position, rotation));
}

UnitId EnemyService::CreateVictim(Vec3 position, Quat rotation) {
    return Enlist(_victimService.Create(_randomUnitConfig.GetRandomConfig(), position, rotation));
}

bool EnemyService::IsHunter(UnitId enemyId) const {
    return _hunterService.IsHunter(enemyId);
}

void EnemyService::Remove(UnitId enemyId) {
    if (std::ranges::find(_enemies, enemyId) == _enemies.end()) {
        return;
    }
    OnEnemyPreRemoved(enemyId);
    std::erase(_enemies, enemyId);
    if (IsHunter(enemyId)) {
        _hunterService.Remove(enemyId);
    } else {
        _victimService.Remove(enemyId);
    }
}

void EnemyService::RemoveAll() {
    // Remove erases from `_enemies`, hence the copy. An id that a handler has already removed is
    // skipped by Remove's own check.
    for (const UnitId enemyId : std::vector(_enemies)) {
        Remove(enemyId);
    }
}

UnitId EnemyService::Enlist(UnitId enemyId) {
    _enemies.push_back(enemyId);
    OnEnemyCreated(enemyId);
    return enemyId;
}

}  // namespace Game

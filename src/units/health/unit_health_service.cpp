/*
 * Judges life by the victim's health alone and keeps no flag of its own.
 */
#include "units/health/unit_health_service.h"

#include "units/presenters/unit_contracts.h"

namespace Game {

std::vector<UnitId> UnitHealthService::AliveUnits() const {
    std::vector<UnitId> alive = SupportedUnits();
    std::erase_if(alive, [this](UnitId unitId) { return !IsAlive(unitId); });
    return alive;
}

bool UnitHealthService::IsAlive(UnitId unitId) const {
    const IVictimPresenter* victim = TryGetUnit(unitId);
    return victim && victim->Health() > 0;
}

void UnitHealthService::TryApplyDamage(const AttackResponse& response) {
    if (!IsAlive(response.TargetId)) {
        return;
    }
    GetSupportedUnit(response.TargetId).ApplyDamage(response.Damage);
    // The target was alive on entry, so this is true only for the blow that takes its last health.
    // Later hits end at the first check.
    if (!IsAlive(response.TargetId)) {
        OnUnitDied(response.TargetId);
    }
}

}  // namespace Game

/*
 * Keeps the set of frozen ids in step with the presenters; a repeated call finds no change in the
 * set and does nothing, so the signal marks real transitions.
 */
#include "units/status/unit_freeze_service.h"

#include "units/presenters/unit_contracts.h"

namespace Game {

void UnitFreezeService::Freeze(UnitId unitId) {
    IUnitPresenter* unit = TryGetUnit(unitId);
    if (unit && _frozenUnits.insert(unitId).second) {
        unit->Freeze();
        OnUnitFreezeChanged(unitId, true);
    }
}

void UnitFreezeService::Unfreeze(UnitId unitId) {
    IUnitPresenter* unit = TryGetUnit(unitId);
    if (unit && _frozenUnits.erase(unitId) > 0) {
        unit->Unfreeze();
        OnUnitFreezeChanged(unitId, false);
    }
}

}  // namespace Game

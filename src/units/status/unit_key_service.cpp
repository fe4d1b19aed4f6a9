/*
 * Records who holds a key and keeps the presenter in step; adding twice, or removing from a unit
 * without one, does nothing.
 */
#include "units/status/unit_key_service.h"

#include <stdexcept>

#include "units/presenters/unit_contracts.h"

namespace Game {

void UnitKeyService::AddKey(UnitId unitId) {
    if (!HasKey(unitId)) {
        // The lookup comes before the insert, so an unknown unit throws without being recorded.
        GetCarrier(unitId).AddKey();
        _unitsWithKey.insert(unitId);
    }
}

void UnitKeyService::RemoveKey(UnitId unitId) {
    if (_unitsWithKey.erase(unitId) > 0) {
        GetCarrier(unitId).RemoveKey();
    }
}

IUnitPresenter& UnitKeyService::GetCarrier(UnitId unitId) const {
    IUnitPresenter* unit = TryGetUnit(unitId);
    if (!unit) {
        throw std::runtime_error("Unit not found");
    }
    return *unit;
}

}  // namespace Game

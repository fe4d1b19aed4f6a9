/*
 * Each call looks the unit up afresh and passes straight on to it, so no rotation is kept here.
 */
#include "units/movement/unit_rotation_service.h"

#include "units/presenters/unit_contracts.h"

namespace Game {

Quat UnitRotationService::GetRotation(UnitId unitId) const {
    return GetUnitOrThrow(unitId).GetRotation();
}

void UnitRotationService::RotateTo(UnitId unitId, Vec2 eulerTarget) {
    GetUnitOrThrow(unitId).RotateTo(eulerTarget);
}

void UnitRotationService::SetRotation(UnitId unitId, Quat value) {
    GetUnitOrThrow(unitId).SetRotation(value);
}

}  // namespace Game

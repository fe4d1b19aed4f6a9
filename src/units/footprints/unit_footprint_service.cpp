/*
 * Passes footprint requests to the unit and remembers where each one last left a print.
 */
#include "units/footprints/unit_footprint_service.h"

#include "units/presenters/unit_contracts.h"

namespace Game {

void UnitFootprintService::SetColor(UnitId unitId, Rgba32 value) {
    if (IUnitPresenter* unit = TryGetUnit(unitId)) {
        unit->SetFootprintColor(value);
    }
}

void UnitFootprintService::TryPlaceFootprint(UnitId unitId) {
    IUnitPresenter* unit = TryGetUnit(unitId);
    if (!unit) {
        return;
    }
    const Vec3 position = unit->GetPosition();
    const auto last = _lastPositions.find(unitId);
    // Both sides are squares: for a stride of 2 the limit is 4, so a move of 1.5 gives 2.25 and
    // places nothing.
    if (last != _lastPositions.end() &&
        (position - last->second).LengthSquared() < unit->GetDistanceBetweenFootprintsSqr()) {
        return;
    }
    unit->PlaceFootprint();
    _lastPositions[unitId] = position;
    OnUnitFootprintPlaced(unitId);
}

// The last position is kept, so the next print must still be a stride away from it.
void UnitFootprintService::ClearFootprints(UnitId unitId) {
    if (IUnitPresenter* unit = TryGetUnit(unitId)) {
        unit->ClearFootprints();
    }
}

}  // namespace Game

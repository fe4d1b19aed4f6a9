/*
 * Tracks, for each victim, the sources that hide it. Sources can come and go in any order, as the
 * last one to leave ends the invisibility.
 */
#include "units/status/unit_invisible_service.h"

#include "units/presenters/unit_contracts.h"

namespace Game {

bool UnitInvisibleService::IsInvisible(UnitId unitId) const {
    const auto found = _sourceMap.find(unitId);
    // Removing the last source leaves an empty set behind, so an entry alone proves nothing.
    return found != _sourceMap.end() && !found->second.empty();
}

void UnitInvisibleService::AddInvisibleSource(const void* source, UnitId unitId) {
    if (IsUnitSupported(unitId)) {
        _sourceMap[unitId].insert(source);
    }
}

void UnitInvisibleService::RemoveInvisibleSource(const void* source, UnitId unitId) {
    if (IsUnitSupported(unitId)) {
        _sourceMap[unitId].erase(source);
    }
}

void UnitInvisibleService::UnitRemovedCallback(IVictimPresenter& unit) {
    _sourceMap.erase(unit.Id());
}

}  // namespace Game

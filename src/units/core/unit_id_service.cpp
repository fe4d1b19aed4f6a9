/*
 * Stores units at their id's distance from `_firstId`. `Add` stretches the vector at either end
 * and `Remove` trims empty slots off both, so a table that isn't empty starts and ends with a live
 * unit.
 */
#include "units/core/unit_id_service.h"

#include "units/presenters/unit_contracts.h"

namespace Game {

void UnitIdService::Add(std::shared_ptr<IUnitPresenter> unit) {
    const UnitId id = unit->Id();
    if (_units.empty()) {
        _firstId = id.value;
    } else if (id.value < _firstId) {
        // With `_firstId` 5 and id 3, two empty slots go in front: the new unit gets index 0 and
        // the old first one moves to 2.
        _units.insert(_units.begin(), _firstId - id.value, nullptr);
        _firstId = id.value;
    }
    const std::size_t index = id.value - _firstId;
    if (index >= _units.size()) {
        _units.resize(index + 1);
    } else if (_units[index]) {
        return;
    }
    _units[index] = std::move(unit);
    OnAdded(id);
}

std::shared_ptr<IUnitPresenter> UnitIdService::Remove(UnitId id) {
    if (!TryGet(id)) {
        return nullptr;
    }
    // Copied, not moved, so that the handlers of `OnRemoved` can still look the unit up.
    std::shared_ptr<IUnitPresenter> unit = _units[id.value - _firstId];
    OnRemoved(id);
    // The handlers may have added or removed units, this one too.
    if (TryGet(id) == unit.get()) {
        _units[id.value - _firstId] = nullptr;
    }
    while (!_units.empty() && !_units.back()) {
        _units.pop_back();
    }
    std::size_t gone = 0;
    while (gone < _units.size() && !_units[gone]) {
        ++gone;
    }
    _units.erase(_units.begin(), _units.begin() + std::ptrdiff_t(gone));
    // If 4 is removed and 5 went earlier, two slots are dropped and the first id becomes 6.
    _firstId += std::uint32_t(gone);
    return unit;
}

}  // namespace Game

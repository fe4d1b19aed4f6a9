#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "units/core/unit_id.h"

namespace Game {

class IUnitPresenter;

/// The table of the live units of both roles. It hands out their ids and owns their presenters.
class UnitIdService {
public:
    UnitId GetNextId() { return {_unitId++}; }
    /// Does nothing if the unit's id is there already.
    void Add(std::shared_ptr<IUnitPresenter> unit);
    /// Null for an unknown id.
    IUnitPresenter* TryGet(UnitId id) const {
        const std::size_t index = id.value - _firstId;
        return index < _units.size() ? _units[index].get() : nullptr;
    }
    /// Hands the presenter over to the caller; null for an unknown id.
    std::shared_ptr<IUnitPresenter> Remove(UnitId id);

    Engine::Signal<UnitId> OnAdded;
    Engine::Signal<UnitId> OnRemoved;  ///< The unit can still be looked up.

private:
    /// Ids are handed out in order, so the live units lie in a short run of them: a unit is found
    /// at its id's distance from the first live one. Gaps are empty.
    std::vector<std::shared_ptr<IUnitPresenter>> _units;
    std::uint32_t _firstId = 0;  ///< That of `_units[0]`.
    std::uint32_t _unitId = 0;
};

}  // namespace Game

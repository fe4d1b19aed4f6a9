#include "units/core/unit_id_service.h"

#include "units/presenters/unit_contracts.h"

namespace Game {

void UnitIdService::Add(std::shared_ptr<IUnitPresenter> unit) {
    const UnitId id = unit->Id();
    if (_units.try_emplace(id, std::move(unit)).second) {
        OnAdded(id);
    }
}

IUnitPresenter* UnitIdService::TryGet(UnitId id) const {
    const auto found = _units.find(id);
    return found != _units.end() ? found->second.get() : nullptr;
}

std::shared_ptr<IUnitPresenter> UnitIdService::Remove(UnitId id) {
    const auto found = _units.find(id);
    if (found == _units.end()) {
        return nullptr;
    }
    std::shared_ptr<IUnitPresenter> unit = found->second;
    OnRemoved(id);
    _units.erase(id);
    return unit;
}

}  // namespace Game

/*
 * Keeps, for one presenter type, a list of the units that a service deals with. The id table's
 * signals bring in ids; the template picks out those whose presenter is a `TUnit`, updates
 * `_supportedUnits` and passes the presenter on to the overload that takes a unit. Lookups check
 * that list before they turn to the table.
 */
#include "units/core/unit_support_service.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/cast.h"
#include "units/presenters/unit_contracts.h"

namespace Game {

UnitSupportService::UnitSupportService(UnitIdService& idService) : _idService(idService) {
    // Units already in the table raise no signal here, so the service has to exist before the
    // units it is to serve.
    idService.OnAdded.Subscribe(this, &UnitSupportService::UnitAddedCallback);
    idService.OnRemoved.Subscribe(this, &UnitSupportService::UnitRemovedCallback);
}

IUnitPresenter& UnitSupportService::GetUnitOrThrow(UnitId unitId) const {
    IUnitPresenter* unit = TryGetUnit(unitId);
    if (!unit) {
        throw std::runtime_error(Engine::Format("Unit [{0}] is not found!", unitId));
    }
    return *unit;
}

template <class TUnit>
bool UnitSupportServiceOf<TUnit>::IsUnitSupported(UnitId unitId) const {
    return std::ranges::find(_supportedUnits, unitId) != _supportedUnits.end();
}

template <class TUnit>
void UnitSupportServiceOf<TUnit>::ThrowIfUnitNotSupported(UnitId unitId) const {
    if (!IsUnitSupported(unitId)) {
        throw std::runtime_error(Engine::Format("Unit [{0}] is not supported!", unitId));
    }
}

template <class TUnit>
TUnit* UnitSupportServiceOf<TUnit>::TryGetUnit(UnitId unitId) const {
    return IsUnitSupported(unitId) ? Engine::Cast<TUnit>(UnitSupportService::TryGetUnit(unitId))
                                   : nullptr;
}

template <class TUnit>
TUnit& UnitSupportServiceOf<TUnit>::GetSupportedUnit(UnitId unitId) const {
    // Checked first, so an unlisted unit is reported as not supported rather than as not found.
    ThrowIfUnitNotSupported(unitId);
    if (TUnit* unit = Engine::Cast<TUnit>(&GetUnitOrThrow(unitId))) {
        return *unit;
    }
    throw std::bad_cast();
}

template <class TUnit>
void UnitSupportServiceOf<TUnit>::UnitAddedCallback(UnitId unitId) {
    // A presenter of another type casts to null and is passed over.
    if (auto* unit = dynamic_cast<TUnit*>(UnitSupportService::TryGetUnit(unitId))) {
        // Listed before the callback, which can thus already look the unit up.
        _supportedUnits.push_back(unitId);
        UnitAddedCallback(*unit);
    }
}

template <class TUnit>
void UnitSupportServiceOf<TUnit>::UnitRemovedCallback(UnitId unitId) {
    // Has to precede the erasure, as `TryGetUnit` gives null for an unlisted id. The table still
    // holds the presenter while `OnRemoved` runs.
    if (TUnit* unit = TryGetUnit(unitId)) {
        std::erase(_supportedUnits, unitId);
        UnitRemovedCallback(*unit);
    }
}

// The bodies above are compiled for these types only; another `TUnit` needs a line here.
template class UnitSupportServiceOf<IHunterPresenter>;
template class UnitSupportServiceOf<IVictimPresenter>;

}  // namespace Game

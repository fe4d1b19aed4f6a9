/*
 * Draws a name when a unit is added, records it in the map and puts it on the unit, whose plate is
 * then shown. Removal erases the record, which frees the name for later units.
 */
#include "units/names/unit_name_service.h"

#include <set>

#include "units/names/names_service.h"
#include "units/presenters/unit_contracts.h"

namespace Game {

UnitNameService::UnitNameService(UnitIdService& idService, INamesService& namesService)
    : UnitSupportService(idService), _namesService(namesService) {}

void UnitNameService::ShowName(UnitId unitId) {
    if (IUnitPresenter* unit = TryGetUnit(unitId)) {
        unit->SetNameActive(true);
    }
}

void UnitNameService::HideName(UnitId unitId) {
    if (IUnitPresenter* unit = TryGetUnit(unitId)) {
        unit->SetNameActive(false);
    }
}

void UnitNameService::UnitAddedCallback(UnitId unitId) {
    const std::string name = DrawName();
    _namesMap[unitId] = name;
    GetUnitOrThrow(unitId).SetName(name);
    ShowName(unitId);
}

std::string UnitNameService::DrawName() const {
    std::set<std::string> inUse;
    for (const auto& [unitId, name] : _namesMap) {
        inUse.insert(name);
    }
    std::string name = _namesService.GetRandomName();
    // Once as many names are in use as exist, a repeat is accepted; without that test the loop
    // would never end.
    while (inUse.contains(name) && int(inUse.size()) < _namesService.NameCount()) {
        name = _namesService.GetRandomName();
    }
    return name;
}

}  // namespace Game

/*
 * Finds a victim its next repair and remembers the ones behind it. A standing booking is handed
 * out again; without one, the closest item outside the unit's record is booked, after the others'
 * bookings have joined that record. Recording a new repair, dropping the booking or removing the
 * unit ends the booking.
 */
#include "units/repair/unit_repair_service.h"

#include <algorithm>

#include "gameplay/repair/repair_item_service.h"
#include "units/presenters/unit_contracts.h"

namespace Game {
namespace {

bool Holds(const std::vector<RepairItemId>& items, RepairItemId item) {
    return std::ranges::find(items, item) != items.end();
}

}  // namespace

UnitRepairService::UnitRepairService(UnitIdService& idService, IRepairItemService& itemService)
    : VictimSupportService(idService), _itemService(itemService) {}

const std::vector<RepairItemId>& UnitRepairService::GetRepairedItems(UnitId unitId) {
    ThrowIfUnitNotSupported(unitId);
    return _repairedItems[unitId];
}

void UnitRepairService::AddRepairedItem(UnitId unitId, RepairItemId repairItemId) {
    // The lookup throws for a unit that is no victim, before anything is changed.
    if (!Holds(GetRepairedItems(unitId), repairItemId) &&
        Holds(_itemService.RepairItems(), repairItemId)) {
        _repairedItems[unitId].push_back(repairItemId);
        RemoveRepairItem(unitId);
    }
}

std::optional<RepairItemId> UnitRepairService::TryGetRepairItem(UnitId unitId) {
    if (const auto booking = _bookedItemMap.find(unitId); booking != _bookedItemMap.end()) {
        return booking->second;
    }
    const std::optional<RepairItemId> item = FindFreeItem(GetSupportedUnit(unitId));
    if (item) {
        _bookedItemMap[unitId] = *item;
    }
    return item;
}

std::optional<RepairItemId> UnitRepairService::FindFreeItem(const IVictimPresenter& unit) {
    std::vector<RepairItemId>& record = _repairedItems[unit.Id()];
    // With three items, a record {1} and item 2 booked elsewhere, two looks make it {1, 2} and {1,
    // 2, 2}; the third finds length 3 and starts from empty.
    const bool startsOver = record.size() >= _itemService.RepairItems().size();
    if (startsOver) {
        record.clear();
    }

    // The others' bookings go into the record, repeats and all. No AI victim ever repairs the
    // player's tasks, so only this growth brings the record to the length at which it starts over.
    for (const auto& [other, item] : _bookedItemMap) {
        record.push_back(item);
    }
    const std::optional<RepairItemId> item = _itemService.TryGetClosest(unit.GetPosition(), record);
    // Bookings added in a look that started over are dropped, so the next look begins with an
    // empty record.
    if (startsOver) {
        record.clear();
    }
    return item;
}

void UnitRepairService::UnitRemovedCallback(IVictimPresenter& unit) {
    _repairedItems.erase(unit.Id());
    RemoveRepairItem(unit.Id());
}

}  // namespace Game

#pragma once

#include <map>
#include <optional>

#include "gameplay/repair/repair_item_id.h"
#include "units/core/unit_support_service.h"

namespace Game {

class IRepairItemService;

/// What each victim has repaired, and what each AI victim is booked to repair next. A unit that is
/// no victim throws, but for `RemoveRepairItem`.
class IUnitRepairService {
public:
    virtual ~IUnitRepairService() = default;

    /// For an AI victim this also holds what others had booked whenever it looked for work.
    virtual const std::vector<RepairItemId>& GetRepairedItems(UnitId unitId) = 0;
    /// Records a registered item that is new to the unit, and ends the unit's booking.
    virtual void AddRepairedItem(UnitId unitId, RepairItemId repairItemId) = 0;
    /// The unit's booking. Without one, it books the nearest item that is free.
    virtual std::optional<RepairItemId> TryGetRepairItem(UnitId unitId) = 0;
    /// Ends the unit's booking.
    virtual void RemoveRepairItem(UnitId unitId) = 0;
};

class UnitRepairService final : public IUnitRepairService, public VictimSupportService {
public:
    UnitRepairService(UnitIdService& idService, IRepairItemService& itemService);

    const std::vector<RepairItemId>& GetRepairedItems(UnitId unitId) override;
    void AddRepairedItem(UnitId unitId, RepairItemId repairItemId) override;
    std::optional<RepairItemId> TryGetRepairItem(UnitId unitId) override;
    void RemoveRepairItem(UnitId unitId) override { _bookedItemMap.erase(unitId); }

private:
    void UnitRemovedCallback(IVictimPresenter& unit) override;
    std::optional<RepairItemId> FindFreeItem(const IVictimPresenter& unit);

    IRepairItemService& _itemService;
    std::map<UnitId, std::vector<RepairItemId>> _repairedItems;
    std::map<UnitId, RepairItemId> _bookedItemMap;
};

}  // namespace Game

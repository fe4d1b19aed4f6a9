/*
 * Answers a victim's questions from what the services report at that moment, keeping nothing
 * between ticks. Where a hunter or a repair item is needed, its absence gives a no before its
 * position is asked for. Both distance questions go through one helper.
 */
#include "behaviours/victim/victim_decisions.h"

#include "gameplay/repair/repair_item_service.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/repair/unit_repair_service.h"
#include "units/sight/unit_field_of_view_service.h"
#include "units/status/unit_freeze_service.h"

namespace Game {

namespace {

// Compares squares, which saves a square root. The limit itself counts: an offset of 3, 0 and 4
// has the squared length 25 and is within a distance of 5. The distance must not be negative, as
// squaring loses the sign.
bool IsWithin(Vec3 first, Vec3 second, float distance) {
    return (first - second).LengthSquared() <= distance * distance;
}

}  // namespace

bool AIVictimDistanceToHunterLessOrEqualDecision::GetResult(float) {
    const Vec3 position = _navigationService.GetPosition(_unitId);
    const std::optional<UnitId> hunter = _hunterService.TryGetClosest(position);
    // With no hunter the raw answer is no, which a config with IsReverse turns into a yes.
    return hunter && IsWithin(position, _navigationService.GetPosition(*hunter), _config.Distance);
}

bool AIVictimHunterInViewZoneDecision::GetResult(float) {
    const std::optional<UnitId> hunter =
        _hunterService.TryGetClosest(_navigationService.GetPosition(_unitId));
    return hunter &&
           _fieldOfViewService.InViewAngle(_unitId, _navigationService.GetPosition(*hunter));
}

bool AIVictimHasRepairItemDecision::GetResult(float) {
    return _repairService.TryGetRepairItem(_unitId).has_value();
}

bool AIVictimDistanceToRepairItemLessOfEqualDecision::GetResult(float) {
    const std::optional<RepairItemId> item = _repairService.TryGetRepairItem(_unitId);
    // The id is used only after the check, since an empty optional must not be dereferenced.
    return item && IsWithin(_navigationService.GetPosition(_unitId),
                            _repairItemService.GetPosition(*item), _config.Distance);
}

bool AIVictimIsArrivedDecision::GetResult(float) {
    return _navigationService.IsArrived(_unitId);
}

bool VictimIsAliveDecision::GetResult(float) {
    return _healthService.IsAlive(_unitId);
}

bool VictimIsFrozenDecision::GetResult(float) {
    return _freezeService.IsFrozen(_unitId);
}

}  // namespace Game

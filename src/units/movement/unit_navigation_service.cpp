/*
 * Passes movement requests by unit id to the unit's presenter, keeping no state of its own.
 * Commands and value queries need an existing unit and throw otherwise, while the two yes-or-no
 * questions use a lookup that may come back empty.
 */
#include "units/movement/unit_navigation_service.h"

#include "units/presenters/unit_contracts.h"

namespace Game {

bool UnitNavigationService::IsArrived(UnitId unitId) const {
    const IUnitPresenter* unit = TryGetUnit(unitId);
    // An unknown unit has not arrived, so a caller that waits for true must notice by other means
    // that the unit is gone.
    return unit && unit->IsArrived();
}

Vec3 UnitNavigationService::GetPosition(UnitId unitId) const {
    return GetUnitOrThrow(unitId).GetPosition();
}

bool UnitNavigationService::IsSlowMotion(UnitId unitId) const {
    const IUnitPresenter* unit = TryGetUnit(unitId);
    // The null test comes first, so an unknown unit is simply not in slow motion.
    return unit && unit->IsSlowMotion();
}

void UnitNavigationService::SetSlowMotion(UnitId unitId, bool value) {
    GetUnitOrThrow(unitId).SetSlowMotion(value);
}

void UnitNavigationService::MoveTo(UnitId unitId, Vec3 direction) {
    // The vector goes on unchanged; what it means is up to the unit that gets it.
    GetUnitOrThrow(unitId).MoveTo(direction);
}

void UnitNavigationService::StopMove(UnitId unitId) {
    GetUnitOrThrow(unitId).StopMove();
}

void UnitNavigationService::SetPosition(UnitId unitId, Vec3 value) {
    GetUnitOrThrow(unitId).SetPosition(value);
}

float UnitNavigationService::GetSpeed(UnitId unitId) const {
    return GetUnitOrThrow(unitId).MoveSpeed();
}

void UnitNavigationService::SwitchToWalkSpeed(UnitId unitId) {
    GetUnitOrThrow(unitId).SwitchToWalkSpeed();
}

void UnitNavigationService::SwitchToRunSpeed(UnitId unitId) {
    GetUnitOrThrow(unitId).SwitchToRunSpeed();
}

void UnitNavigationService::DecreaseSpeed(UnitId unitId) {
    GetUnitOrThrow(unitId).DecreaseSpeed();
}

void UnitNavigationService::ModifySpeed(UnitId unitId, float value) {
    GetUnitOrThrow(unitId).ModifySpeed(value);
}

void UnitNavigationService::DivideSpeed(UnitId unitId, float value) {
    // Pass the same value as to `ModifySpeed`: a factor of 1 times 2, divided by 2, is 1 again.
    GetUnitOrThrow(unitId).DivideSpeed(value);
}

void UnitNavigationService::PlayTween(UnitId unitId, const std::vector<Vec3>& points) {
    GetUnitOrThrow(unitId).PlayTween(points);
}

}  // namespace Game

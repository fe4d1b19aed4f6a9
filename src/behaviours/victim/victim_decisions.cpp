#include "behaviours/victim/victim_decisions.h"

#include "engine/core/time.h"
#include "gameplay/repair/repair_item_service.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/input/input_handler.h"
#include "units/input/input_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/repair/unit_repair_service.h"
#include "units/sight/unit_field_of_view_service.h"
#include "units/status/unit_freeze_service.h"

namespace Game {

namespace {

bool IsWithin(Vec3 first, Vec3 second, float distance) {
    return (first - second).LengthSquared() <= distance * distance;
}

}  // namespace

bool AIVictimDistanceToHunterLessOrEqualDecision::GetResult(float) {
    const Vec3 position = _navigationService.GetPosition(_unitId);
    const std::optional<UnitId> hunter = _hunterService.TryGetClosest(position);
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

bool AIVictimCanLookAroundDecision::GetResult(float) {
    const Vec3 forward = _rotationService.GetRotation(_unitId) * Vec3::Forward;
    return _fieldOfViewService.SensorCast(_unitId, forward, _directionFilter).CanLookAround;
}

void AIVictimTimeIsPassedDecision::Enter() {
    _endTime = Engine::Time::Now() + _config.Time;
}

bool AIVictimTimeIsPassedDecision::GetResult(float) {
    return _endTime <= Engine::Time::Now();
}

bool VictimInputIsDownDecision::GetResult(float) {
    return _inputHandler.IsDown();
}

void VictimInputIsStoppedDecision::Enter() {
    _isStopped = false;
    _inputService.Subscribe(*this, true);
}

void VictimInputIsStoppedDecision::Exit() {
    _inputService.UnSubscribe(*this);
}

bool VictimInputIsStoppedDecision::GetResult(float) {
    return _isStopped;
}

}  // namespace Game

/*
 * Brings an AI victim to its booked repair item and has it work there. Both states ask for the
 * booking on each update, so one that is lost midway is noticed on the next, and both drop it in
 * Exit. The running state renews its destination at intervals, while the working state follows two
 * deadlines fixed on entry, one for the turn and one for the repair.
 */
#include "behaviours/victim/victim_repair_states.h"

#include "engine/core/time.h"
#include "gameplay/repair/repair_item_service.h"
#include "units/footprints/unit_footprint_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/repair/unit_repair_service.h"

namespace Game {

void AIVictimMoveToRepairItemState::Enter(IState*) {
    _navigationService.SwitchToRunSpeed(_unitId);
    // Zero is not ahead of the game clock, so the first update that finds an item sets off at
    // once.
    _timeToNextUpdate = 0.0f;
}

void AIVictimMoveToRepairItemState::Update(float) {
    const std::optional<RepairItemId> item = _repairService.TryGetRepairItem(_unitId);
    if (!item) {
        _navigationService.StopMove(_unitId);
        _animationService.PlayIdle(_unitId);
        return;
    }
    _footprintService.TryPlaceFootprint(_unitId);
    // A destination sent at 10.0 is renewed no sooner than 10.25. An item booked after a short gap
    // also waits out whatever is left of that time.
    if (Engine::Time::Now() < _timeToNextUpdate) {
        return;
    }
    _navigationService.MoveTo(_unitId, _repairItemService.GetPosition(*item));
    _animationService.PlayRun(_unitId, true);
    _timeToNextUpdate = Engine::Time::Now() + DELAY_TO_UPDATE_DISTANCE;
}

void AIVictimMoveToRepairItemState::Exit(IState*) {
    _repairService.RemoveRepairItem(_unitId);
}

void AIVictimRepairItemState::Enter(IState*) {
    _repairAnimationIsPlaying = false;
    _navigationService.StopMove(_unitId);
    _animationService.PlayIdle(_unitId);
    _beginRotation = _rotationService.GetRotation(_unitId);
    _endRotateTime = Engine::Time::Now() + _info.RotateToItemDuration;
    // The work is counted from the end of the turn. With the default durations, a victim that
    // enters at 10.0 turns until 10.5 and is done at 12.5.
    _endRepairTime = _endRotateTime + _info.RepairDelay;
}

void AIVictimRepairItemState::Update(float) {
    const std::optional<RepairItemId> item = _repairService.TryGetRepairItem(_unitId);
    if (!item) {
        return;
    }
    RotateToItemProcessing(GetTargetRotation(*item));
    TryPlayRepairAnimation();
    if (_endRepairTime <= Engine::Time::Now()) {
        _repairService.AddRepairedItem(_unitId, *item);
    }
}

void AIVictimRepairItemState::Exit(IState*) {
    _repairService.RemoveRepairItem(_unitId);
}

Quat AIVictimRepairItemState::GetTargetRotation(RepairItemId item) const {
    // It stays upright, however high the item hangs.
    const Vec3 offset =
        _repairItemService.GetPosition(item) - _navigationService.GetPosition(_unitId);
    return Quat::LookRotation(offset.WithY(0.0f));
}

void AIVictimRepairItemState::RotateToItemProcessing(Quat target) {
    const float remaining = _endRotateTime - Engine::Time::Now();
    // With 0.1 s left of a 0.5 s turn, progress is 0.8. The check for a positive remainder holds
    // progress at 1 after the deadline and also keeps a duration of zero from being divided by.
    const float progress = remaining > 0.0f ? 1.0f - remaining / _info.RotateToItemDuration : 1.0f;
    // Blends from the rotation saved on entry; starting from the current one would apply the
    // progress again on top of earlier frames.
    _rotationService.SetRotation(_unitId, Engine::Slerp(_beginRotation, target, progress));
}

void AIVictimRepairItemState::TryPlayRepairAnimation() {
    if (!_repairAnimationIsPlaying && _endRotateTime <= Engine::Time::Now()) {
        _animationService.PlayRepair(_unitId);
        _repairAnimationIsPlaying = true;
    }
}

}  // namespace Game

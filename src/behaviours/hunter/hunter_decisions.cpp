#include "behaviours/hunter/hunter_decisions.h"

#include "engine/core/time.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/input/input_handler.h"
#include "units/input/input_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_service.h"
#include "units/sight/unit_field_of_view_service.h"
#include "units/status/unit_invisible_service.h"

namespace Game {

void AIHunterHasTargetDecision::Enter() {
    if (_ignorePlayerTimeWasSet && _config.IgnorePlayerOnceTime) {
        return;
    }
    _ignorePlayerTimeWasSet = true;
    _endIgnorePlayerTime = Engine::Time::Now() + _config.DelayToPlayerTrigger;
}

bool AIHunterHasTargetDecision::GetResult(float) {
    return _fieldOfViewService.TryGetClosestTarget(_unitId, GetAvailableUnits()).has_value();
}

bool AIHunterHasTargetDecision::CanIgnorePlayer() const {
    return Engine::Time::Now() <= _endIgnorePlayerTime;
}

std::vector<UnitId> AIHunterHasTargetDecision::GetAvailableUnits() const {
    const UnitId ignored = CanIgnorePlayer() ? _playerService.PlayerId() : UnitId::None;
    std::vector<UnitId> victims = _victimService.Units();
    std::erase_if(victims, [&](UnitId victim) {
        return victim == ignored || _invisibleService.IsInvisible(victim) ||
               !_healthService.IsAlive(victim);
    });
    return victims;
}

bool AIHunterCanLookAroundDecision::GetResult(float) {
    const Vec3 forward = _rotationService.GetRotation(_unitId) * Vec3::Forward;
    return _fieldOfViewService.SensorCast(_unitId, forward, _directionFilter).CanLookAround;
}

void AIHunterTimeIsPassedDecision::Enter() {
    _endTime = Engine::Time::Now() + _config.Time;
}

bool AIHunterTimeIsPassedDecision::GetResult(float) {
    return _endTime <= Engine::Time::Now();
}

bool HunterInputIsDownDecision::GetResult(float) {
    return _inputHandler.IsDown();
}

void HunterInputIsStoppedDecision::Enter() {
    _isStopped = false;
    _inputService.Subscribe(*this, true);
}

void HunterInputIsStoppedDecision::Exit() {
    _inputService.UnSubscribe(*this);
}

bool HunterInputIsStoppedDecision::GetResult(float) {
    return _isStopped;
}

}  // namespace Game

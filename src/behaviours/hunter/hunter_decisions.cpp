/*
 * Answers whether a hunter sees a victim that it may go for. Entering the decision sets a deadline
 * for overlooking the player; each question then filters the victims afresh and leaves the choice
 * of the closest to the field of view.
 */
#include "behaviours/hunter/hunter_decisions.h"

#include "engine/core/time.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/player/player_service.h"
#include "units/sight/unit_field_of_view_service.h"
#include "units/status/unit_invisible_service.h"

namespace Game {

void AIHunterHasTargetDecision::Enter() {
    // With the once flag set, later entries keep the first deadline, so the player gets no second
    // delay.
    if (_ignorePlayerTimeWasSet && _config.IgnorePlayerOnceTime) {
        return;
    }
    _ignorePlayerTimeWasSet = true;
    // Entered at 10 s with the default delay of 6 s, it overlooks the player up to and including
    // 16 s.
    _endIgnorePlayerTime = Engine::Time::Now() + _config.DelayToPlayerTrigger;
}

bool AIHunterHasTargetDecision::GetResult(float) {
    return _fieldOfViewService.TryGetClosestTarget(_unitId, GetAvailableUnits()).has_value();
}

bool AIHunterHasTargetDecision::CanIgnorePlayer() const {
    return Engine::Time::Now() <= _endIgnorePlayerTime;
}

std::vector<UnitId> AIHunterHasTargetDecision::GetAvailableUnits() const {
    // Past the deadline the ignored id is None, and the player is judged like the other victims.
    const UnitId ignored = CanIgnorePlayer() ? _playerService.PlayerId() : UnitId::None;
    std::vector<UnitId> victims = _victimService.Units();
    std::erase_if(victims, [&](UnitId victim) {
        return victim == ignored || _invisibleService.IsInvisible(victim) ||
               !_healthService.IsAlive(victim);
    });
    return victims;
}

}  // namespace Game

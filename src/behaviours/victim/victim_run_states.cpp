/*
 * Has an AI victim run from the closest hunter or straight at it. The shared template looks after
 * animation, footprints and timing, and asks the derived state for a target whenever a new
 * destination is due. Fleeing goes in dashes whose ends must pass a navigation search, while the
 * other state takes the hunter's current position as it is.
 */
#include "behaviours/victim/victim_run_states.h"

#include "units/core/unit_service.h"
#include "units/footprints/unit_footprint_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/navigation/navigation_service.h"
#include "units/player/player_service.h"
#include "units/reactions/unit_reaction_service.h"
#include "units/sight/unit_field_of_view_service.h"

namespace Game {

template <class TInfo>
void AIVictimRunState<TInfo>::Enter(IState*) {
    _animationService.PlayRun(this->_unitId, true);
    // Makes the first update choose a target at once, whether or not the unit counts as arrived.
    _nextUpdateTargetTime = 0.0f;
}

template <class TInfo>
void AIVictimRunState<TInfo>::Update(float deltaTime) {
    _footprintService.TryPlaceFootprint(this->_unitId);
    _nextUpdateTargetTime -= deltaTime;
    if (_nextUpdateTargetTime > 0.0f && !_navigationService.IsArrived(this->_unitId)) {
        return;
    }
    _nextUpdateTargetTime = this->_info.UpdateTargetDelay;
    _navigationService.MoveTo(this->_unitId, GetRunTarget());
}

// The template's bodies are in this .cpp, so the instantiations other files link against must be
// named here. A further info type needs a line here and its extern twin in the header.
template class AIVictimRunState<AIVictimRunFromHunterStateInfo>;
template class AIVictimRunState<AIVictimRunToHunterStateInfo>;

void AIVictimRunFromHunterState::Enter(IState* from) {
    AIVictimRunState::Enter(from);
    // Only the closest hunter counts: an AI hunter that stands nearer than the player keeps the
    // reaction from showing.
    if (TryGetHunter() == _playerService.PlayerId()) {
        _reactionService.ShowReaction(_unitId, ReactionType::Scared);
    }
}

Vec3 AIVictimRunFromHunterState::GetRunTarget() const {
    // Its own position ends a dash that is under way; the next begins on that arrival.
    const Vec3 position = _navigationService.GetPosition(_unitId);
    return _navigationService.IsArrived(_unitId) ? TryGetEscapePosition().value_or(position)
                                                 : position;
}

std::optional<UnitId> AIVictimRunFromHunterState::TryGetHunter() const {
    return _hunterService.TryGetClosest(_navigationService.GetPosition(_unitId));
}

std::optional<Vec3> AIVictimRunFromHunterState::TryGetEscapePosition() const {
    const std::optional<UnitId> hunter = TryGetHunter();
    if (!hunter) {
        return std::nullopt;
    }
    const Vec3 position = _navigationService.GetPosition(_unitId);
    const Vec3 hunterPosition = _navigationService.GetPosition(*hunter);
    Vec3 direction = (position - hunterPosition).Normalized();
    // Cornered, the victim heads back towards the hunter, since the way straight out is shut.
    if (_fieldOfViewService.IsCornered(_unitId, direction, _directionFilter)) {
        direction = -direction;
    }

    const Vec3 dash = direction * _info.MaxClosestDistance;
    // The second goal is tried only if the search refuses the first. With a dash of 3, a victim at
    // x = 5 and a hunter at x = 4, the goals are 8 and then 1. Cornered, the direction flips and
    // they are 2 and then 7.
    for (const Vec3 goal : {position + dash, hunterPosition - dash}) {
        const auto response = _searchService.GetPosition(SimpleNavigationRequest(goal));
        if (response.IsSuccess) {
            return response.Position;
        }
    }
    return std::nullopt;
}

// With no hunter the fallback is the unit's own id, so the destination is the spot where it
// stands.
Vec3 AIVictimRunToHunterState::GetRunTarget() const {
    const UnitId target =
        _hunterService.TryGetClosest(_navigationService.GetPosition(_unitId)).value_or(_unitId);
    return _navigationService.GetPosition(target);
}

}  // namespace Game

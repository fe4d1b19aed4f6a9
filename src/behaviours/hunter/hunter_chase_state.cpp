/*
 * Makes a hunter run after a victim. Each update first refreshes the target, then asks the search
 * service for a point to run to, and then sets speed and screen effect to match. A target is kept
 * when it goes out of sight and dropped once it is dead.
 */
#include "behaviours/hunter/hunter_chase_state.h"

#include "gameplay/post_processing/post_processor_service.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/navigation/navigation_service.h"
#include "units/player/player_service.h"
#include "units/reactions/unit_reaction_service.h"
#include "units/sight/unit_field_of_view_service.h"
#include "units/status/unit_invisible_service.h"

namespace Game {

void AIHunterRunToVictimState::Enter(IState*) {
    _navigationService.SwitchToRunSpeed(_unitId);
    _animationService.PlayRun(_unitId, true);
    // Called directly rather than through TryShowQuestion, so a victim that died between two
    // chases is dropped without a question.
    UpdateTarget();
}

void AIHunterRunToVictimState::Update(float) {
    TryShowQuestion();

    const std::optional<Vec3> position = TryGetMovePosition();
    // Either there is no target or the search found no point for it.
    if (!position) {
        _processorService.DeselectedByHunter();
        _navigationService.SwitchToWalkSpeed(_unitId);
        return;
    }

    _navigationService.SwitchToRunSpeed(_unitId);
    _navigationService.MoveTo(_unitId, *position);
    if (_target == _playerService.PlayerId()) {
        _processorService.SelectedByHunter();
        // Comes after the switch to run speed above, so that the switch does not undo it.
        _navigationService.DecreaseSpeed(_unitId);
    } else {
        _processorService.DeselectedByHunter();
    }
}

void AIHunterRunToVictimState::Exit(IState*) {
    _navigationService.StopMove(_unitId);
    _animationService.PlayIdle(_unitId);
    _processorService.DeselectedByHunter();
}

std::vector<UnitId> AIHunterRunToVictimState::GetAvailableUnits() const {
    std::vector<UnitId> victims = _victimService.Units();
    // Erases from the local list only.
    std::erase_if(victims, [this](UnitId victim) {
        return _invisibleService.IsInvisible(victim) || !_healthService.IsAlive(victim);
    });
    return victims;
}

void AIHunterRunToVictimState::UpdateTarget() {
    // The flag is tested first, so IsAlive is not asked about a target that was never set. Going
    // invisible does not end the chase.
    _hasTarget = _hasTarget && _healthService.IsAlive(_target);

    const std::optional<UnitId> seen =
        _fieldOfViewService.TryGetClosestTarget(_unitId, GetAvailableUnits());
    if (!seen) {
        return;
    }
    // The old id counts even once the flag is cleared, so seeing the player twice in a row
    // startles the hunter once. With another victim targeted in between, it is startled again.
    if (*seen != _target && *seen == _playerService.PlayerId()) {
        _reactionService.ShowReaction(_unitId, ReactionType::Attention);
    }
    _target = *seen;
    _hasTarget = true;
}

void AIHunterRunToVictimState::TryShowQuestion() {
    const bool hadTarget = _hasTarget;
    UpdateTarget();
    // The flag is lost only if the target died and nobody else is seen; a direct switch to another
    // victim shows no question.
    if (hadTarget && !_hasTarget) {
        _reactionService.ShowReaction(_unitId, ReactionType::Question);
    }
}

std::optional<Vec3> AIHunterRunToVictimState::TryGetMovePosition() const {
    if (!_hasTarget) {
        return std::nullopt;
    }
    const auto response = _searchService.GetPosition(
        SimpleNavigationRequest(_navigationService.GetPosition(_target)));
    return response.IsSuccess ? std::optional(response.Position) : std::nullopt;
}

}  // namespace Game

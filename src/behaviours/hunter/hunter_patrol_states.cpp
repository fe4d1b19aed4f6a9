/*
 * Moves a hunter that wanders or looks around. Wandering counts down the time for its destination
 * and draws a new one when that runs out or the unit arrives; a failed draw starts no new
 * countdown, so the next tick tries again. Looking around stops the unit, fixes one target
 * rotation on entry and turns towards it tick by tick. Neither state says when it ends.
 */
#include "behaviours/hunter/hunter_patrol_states.h"

#include "foundation/extensions/transform_extension.h"
#include "units/core/unit_service.h"
#include "units/footprints/unit_footprint_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/navigation/navigation_service.h"
#include "units/sight/unit_field_of_view_service.h"

namespace Game {

void AIHunterWanderingState::Enter(IState*) {
    // Drops what an earlier visit left over, so that the call below draws a destination at once.
    _changeDirectionTime = 0.0f;
    TryChangeMoveDirection(0.0f);
    _animationService.PlayWalk(_unitId);
    _navigationService.SwitchToWalkSpeed(_unitId);
}

void AIHunterWanderingState::Update(float deltaTime) {
    _footprintService.TryPlaceFootprint(_unitId);
    TryChangeMoveDirection(deltaTime);
}

void AIHunterWanderingState::Exit(IState*) {
    // Without this the unit could walk on to its destination in the next state.
    _navigationService.StopMove(_unitId);
}

void AIHunterWanderingState::TryChangeMoveDirection(float deltaTime) {
    // With 4 s drawn and ticks of 0.02 s, a destination is kept for about 200 ticks unless the
    // unit arrives sooner.
    _changeDirectionTime -= deltaTime;
    if (_changeDirectionTime > 0.0f && !_navigationService.IsArrived(_unitId)) {
        return;
    }

    // A draw that leads nowhere, or into a corner, is repeated on the next tick.
    const Vec3 position = _navigationService.GetPosition(_unitId);
    const FloatRange& range = _info.SearchPositionRange;
    const auto response =
        _searchService.GetPosition(DonatNavigationRequest(position, range.max, range.min));
    if (!response.IsSuccess) {
        return;
    }
    const Vec3 direction = (response.Position - position).Normalized();
    if (_fieldOfViewService.IsCornered(_unitId, direction, _directionFilter)) {
        return;
    }
    _navigationService.MoveTo(_unitId, response.Position);
    // Set only once a move is ordered; set before the checks, it could hold up the next try by a
    // whole period.
    _changeDirectionTime = _info.ChangeDirectionTime.Random();
}

void AIHunterLookAroundState::Enter(IState*) {
    _navigationService.StopMove(_unitId);
    _animationService.PlayIdle(_unitId);
    _animationService.PlayLookAround(_unitId);
    // Taken once per visit, so a victim that moves on afterwards is not followed.
    _targetRotation = GetTargetRotation();
}

void AIHunterLookAroundState::Update(float deltaTime) {
    const Quat rotation = _rotationService.GetRotation(_unitId);
    if (rotation != _targetRotation) {
        // At 180 degrees a second, a tick of 0.02 s gives a step of 3.6 degrees.
        const float step = _info.RotationSpeed * deltaTime;
        _rotationService.SetRotation(_unitId,
                                     Engine::RotateTowards(rotation, _targetRotation, step));
    }
}

Quat AIHunterLookAroundState::GetTargetRotation() const {
    const Vec3 position = _navigationService.GetPosition(_unitId);
    const std::optional<UnitId> victim = _victimService.TryGetClosest(position);
    if (!victim) {
        // With no victim the target is the present rotation, so Update finds nothing to turn.
        return _rotationService.GetRotation(_unitId);
    }
    return Quat::LookRotation(
        TransformExtension::WidthDepthDelta(_navigationService.GetPosition(*victim), position));
}

}  // namespace Game

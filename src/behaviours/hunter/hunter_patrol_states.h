// What an AI hunter does while it has nobody to chase.
#pragma once

#include "behaviours/common/standing_states.h"
#include "foundation/utilities/ranges.h"
#include "units/sight/field_of_view_service.h"

namespace Game {

class INavigationService;
class IUnitFieldOfViewService;
class IUnitFootprintService;
class IUnitRotationService;

// Has no tunables, but its type sets the hunter's idle state apart from other uses of the same
// template.
struct AIIdleHunterStateInfo final : HunterStateInfo {};

// Takes its whole behaviour from the shared idle state; as a class of its own it can be named by
// type in a graph.
class AIHunterIdleState final : public UnitIdleState<AIIdleHunterStateInfo> {
public:
    using StandingState::StandingState;
};

struct AIHunterWanderingStateInfo final : HunterStateInfo {
    // Drawn anew for each destination. A unit that arrives earlier does not wait for the rest of
    // it.
    FloatRange ChangeDirectionTime;  ///< Seconds after which it gives up a destination.
    // Measured from where the unit stands at the draw: by default the request asks for a point 5
    // to 10 m away.
    FloatRange SearchPositionRange{5.0f, 10.0f};  ///< Metres to the next destination.

    // The quoted keys are what is handed on, so a member can be renamed without changing its key.
    void Describe(Engine::Fields& fields) override {
        fields("changeDirectionTime", ChangeDirectionTime);
        fields("searchPositionRange", SearchPositionRange);
    }
};

/// Walks from one random point to the next.
class AIHunterWanderingState final : public HunterState<AIHunterWanderingStateInfo> {
public:
    // The info and the services are kept by reference, so they must outlive the state.
    AIHunterWanderingState(UnitId unitId, const AIHunterWanderingStateInfo& info,
                           IHunterService& unitService, IUnitAnimationService& animationService,
                           IUnitFootprintService& footprintService,
                           INavigationService& searchService,
                           IUnitNavigationService& navigationService,
                           IUnitFieldOfViewService& fieldOfViewService)
        : UnitStateOf(unitId, info, unitService),
          _animationService(animationService),
          _footprintService(footprintService),
          _searchService(searchService),
          _navigationService(navigationService),
          _fieldOfViewService(fieldOfViewService) {}

    void Enter(IState* from) override;
    // Tries for a footprint on every tick, also on those that keep the present destination.
    void Update(float deltaTime) override;
    void Exit(IState* to) override;

private:
    // Takes the given time off the countdown, then returns early while time is left and the unit
    // is still on its way. Enter passes zero, since no time has gone by yet.
    void TryChangeMoveDirection(float deltaTime);

    IUnitAnimationService& _animationService;
    IUnitFootprintService& _footprintService;
    // Proposes the points; ordering the walk to them is left to the unit navigation service below.
    INavigationService& _searchService;
    IUnitNavigationService& _navigationService;
    IUnitFieldOfViewService& _fieldOfViewService;
    // Handed to each corner check. As a member it lasts from one draw to the next, and from one
    // visit to the next.
    RandomDirectionFilter _directionFilter;
    // Falls below zero while draws fail. Anything at or under zero means that a new destination is
    // due.
    float _changeDirectionTime = 0.0f;  ///< Seconds left.
};

struct AIHunterLookAroundStateInfo final : HunterStateInfo {
    // Scaled by the tick's time, so the speed of the turn does not depend on the length of a tick.
    float RotationSpeed = 180.0f;  ///< Degrees a second.

    void Describe(Engine::Fields& fields) override { fields("rotationSpeed", RotationSpeed); }
};

/// Stops, and turns to where the nearest victim is, seen or not.
class AIHunterLookAroundState final : public HunterState<AIHunterLookAroundStateInfo> {
public:
    AIHunterLookAroundState(UnitId unitId, const AIHunterLookAroundStateInfo& info,
                            IHunterService& unitService, IVictimService& victimService,
                            IUnitNavigationService& navigationService,
                            IUnitAnimationService& animationService,
                            IUnitRotationService& rotationService)
        : UnitStateOf(unitId, info, unitService),
          _victimService(victimService),
          _navigationService(navigationService),
          _animationService(animationService),
          _rotationService(rotationService) {}

    void Enter(IState* from) override;
    // Writes a rotation only while it differs from the target, so a unit that has finished turning
    // is left alone.
    void Update(float deltaTime) override;

private:
    // Called from Enter after the stop. It asks for the closest victim without any sight check.
    Quat GetTargetRotation() const;

    IVictimService& _victimService;
    IUnitNavigationService& _navigationService;
    IUnitAnimationService& _animationService;
    IUnitRotationService& _rotationService;
    // Set by Enter on every visit, which has to come before the first Update.
    Quat _targetRotation;
};

}  // namespace Game

// The states in which a unit of either role only stands.
#pragma once

#include "behaviours/runtime/unit_state.h"
#include "units/movement/unit_animation_service.h"
#include "units/movement/unit_navigation_service.h"

namespace Game {

/// Stops, and plays one animation.
template <class TInfo, void (IUnitAnimationService::*Play)(UnitId)>
class StandingState : public UnitState {
public:
    using InfoType = TInfo;

    // Takes no info: TInfo only supplies InfoType, the class by which the state's factory is
    // found.
    StandingState(UnitId unitId, IUnitNavigationService& navigationService,
                  IUnitAnimationService& animationService)
        : UnitState(unitId),
          _navigationService(navigationService),
          _animationService(animationService) {}

    // The whole behaviour happens on entry. The animation is a member pointer fixed at compile
    // time and called on the service held here.
    void Enter(IState*) override {
        _navigationService.StopMove(_unitId);
        (_animationService.*Play)(_unitId);
    }

private:
    IUnitNavigationService& _navigationService;
    IUnitAnimationService& _animationService;
};

// Each TInfo makes a distinct class, so both roles can have their own factory for the same
// behaviour.
template <class TInfo>
using UnitIdleState = StandingState<TInfo, &IUnitAnimationService::PlayIdle>;

template <class TInfo>
using UnitVictoryState = StandingState<TInfo, &IUnitAnimationService::PlayVictory>;

}  // namespace Game

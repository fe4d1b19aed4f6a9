#pragma once

#include <concepts>

#include "behaviours/configs/behaviour_config.h"
#include "engine/core/owner.h"
#include "foundation/state_machine/state.h"
#include "units/core/unit_id.h"

namespace Game {

class IHunterService;
class IVictimService;

/// One thing that a unit can be doing. It commands the unit's services; when it ends is up to the
/// graph. Each unit has its own state objects, which last from one visit to the next.
class UnitState : public IExitableState, public Engine::Owner {
public:
    explicit UnitState(UnitId unitId) : _unitId(unitId) {}

    void Enter(IState*) override {}
    /// On every fixed step after the one that entered it, ahead of its transitions.
    virtual void Update(float /*deltaTime*/) {}
    void Exit(IState*) override {}

protected:
    const UnitId _unitId;
};

/// A state with its tunables, for the role that `TService` registers.
template <class TInfo, class TService>
class UnitStateOf : public UnitState {
public:
    using InfoType = TInfo;

    UnitStateOf(UnitId unitId, const TInfo& info, TService& unitService)
        : UnitState(unitId), _info(info), _unitService(unitService) {}

protected:
    const TInfo& _info;
    TService& _unitService;
};

template <std::derived_from<HunterStateInfo> TInfo>
using HunterState = UnitStateOf<TInfo, IHunterService>;

template <std::derived_from<VictimStateInfo> TInfo>
using VictimState = UnitStateOf<TInfo, IVictimService>;

}  // namespace Game

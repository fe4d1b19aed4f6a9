#pragma once

#include <concepts>

#include "behaviours/configs/behaviour_config.h"
#include "engine/core/owner.h"
#include "units/core/unit_id.h"

namespace Game {

class IHunterService;
class IVictimService;

/// One yes-or-no question of a transition.
class IDecision {
public:
    virtual ~IDecision() = default;

    /// When its transition is first tried, which may be some ticks after the state was entered.
    virtual void Enter() = 0;
    /// Asked only if the decisions before it in the transition hold.
    virtual bool GetDecision(float deltaTime) = 0;
    /// When a transition of its state fires, but not when the state is changed from outside.
    virtual void Exit() = 0;
};

template <class TConfig>
class Decision : public IDecision, public Engine::Owner {
public:
    using ConfigType = TConfig;

    explicit Decision(const TConfig& config) : _config(config) {}

    void Enter() override {}
    bool GetDecision(float deltaTime) final { return GetResult(deltaTime) != _config.IsReverse; }
    void Exit() override {}

protected:
    virtual bool GetResult(float deltaTime) = 0;

    const TConfig& _config;
};

/// A decision about one unit of the role that `TService` registers.
template <class TConfig, class TService>
class UnitDecision : public Decision<TConfig> {
public:
    UnitDecision(UnitId unitId, const TConfig& config, TService& unitService)
        : Decision<TConfig>(config), _unitId(unitId), _unitService(unitService) {}

protected:
    const UnitId _unitId;
    TService& _unitService;
};

template <std::derived_from<HunterDecisionConfig> TConfig>
using HunterDecision = UnitDecision<TConfig, IHunterService>;

template <std::derived_from<VictimDecisionConfig> TConfig>
using VictimDecision = UnitDecision<TConfig, IVictimService>;

}  // namespace Game

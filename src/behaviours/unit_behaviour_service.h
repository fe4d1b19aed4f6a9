#pragma once

#include <concepts>
#include <map>
#include <memory>

#include "behaviours/runtime/unit_state.h"
#include "engine/core/type.h"

namespace Game {

class BehaviourFactory;
class IBehaviourConfigRepository;
class IUnitConfigRepository;
class IUnitService;
class UnitBehaviour;

/// The only way to steer a unit from outside its graph. A new unit does nothing until it is
/// enabled. A unit without a behaviour throws, and so does a state that its graph lacks.
class IUnitBehaviourService {
public:
    virtual ~IUnitBehaviourService() = default;

    /// Starts the behaviour ticking, in that state.
    template <std::derived_from<UnitState> TState>
    void Enable(UnitId unitId) {
        Enable(unitId, Engine::Type::Of<TState>());
    }

    /// Changes the state, whether or not the behaviour ticks.
    template <std::derived_from<UnitState> TState>
    void Enter(UnitId unitId) {
        Enter(unitId, Engine::Type::Of<TState>());
    }

    virtual void Enable(UnitId unitId, Engine::Type stateType) = 0;
    virtual void Enter(UnitId unitId, Engine::Type stateType) = 0;
    /// Stops a ticking behaviour, which leaves its state.
    virtual void Disable(UnitId unitId) = 0;
    /// Null while the unit is in no state, and for an unknown unit.
    virtual const UnitState* CurrentState(UnitId unitId) const = 0;
};

/// Gives each new unit the behaviour that its config names, for as long as it lives.
class UnitBehaviourService final : public IUnitBehaviourService, public Engine::Owner {
public:
    UnitBehaviourService(IBehaviourConfigRepository& configRepository,
                         BehaviourFactory& behaviourFactory,
                         IUnitConfigRepository& unitConfigRepository, IVictimService& victimService,
                         IHunterService& hunterService);

    using IUnitBehaviourService::Enable;
    using IUnitBehaviourService::Enter;
    void Enable(UnitId unitId, Engine::Type stateType) override;
    void Enter(UnitId unitId, Engine::Type stateType) override;
    void Disable(UnitId unitId) override;
    const UnitState* CurrentState(UnitId unitId) const override;
    void Dispose();

private:
    void Follow(IUnitService& registry);
    void Register(const IUnitService& registry, UnitId unitId);
    void Unregister(UnitId unitId);
    std::shared_ptr<UnitBehaviour> GetBehaviour(UnitId unitId) const;

    IBehaviourConfigRepository& _configRepository;
    BehaviourFactory& _behaviourFactory;
    IUnitConfigRepository& _unitConfigRepository;
    std::map<UnitId, std::shared_ptr<UnitBehaviour>> _behaviourMap;
};

}  // namespace Game

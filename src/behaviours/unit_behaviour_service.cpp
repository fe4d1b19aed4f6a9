/*
 * Keeps a behaviour for each registered unit and steers it on request. When a registry of victims
 * or hunters reports a new unit, its configs are looked up and the factory's behaviour goes into a
 * map; the event before removal takes it out and disposes of it. Requests find the behaviour by
 * unit id in that map, so a unit has to be registered before it can be enabled, disabled or sent
 * to a state.
 */
#include "behaviours/unit_behaviour_service.h"

#include <stdexcept>

#include "behaviours/building/behaviour_factory.h"
#include "behaviours/configs/behaviour_config_repository.h"
#include "behaviours/runtime/unit_behaviour.h"
#include "units/configs/unit_config.h"
#include "units/configs/unit_config_repository.h"
#include "units/core/unit_service.h"

namespace Game {

UnitBehaviourService::UnitBehaviourService(IBehaviourConfigRepository& configRepository,
                                           BehaviourFactory& behaviourFactory,
                                           IUnitConfigRepository& unitConfigRepository,
                                           IVictimService& victimService,
                                           IHunterService& hunterService)
    : _configRepository(configRepository),
      _behaviourFactory(behaviourFactory),
      _unitConfigRepository(unitConfigRepository) {
    // Only the events are followed; units that a registry already holds are not gone through.
    Follow(victimService);
    Follow(hunterService);
}

void UnitBehaviourService::Enable(UnitId unitId, Engine::Type stateType) {
    // A copy of the shared pointer, so the behaviour outlasts this call even if entering the state
    // removes the unit.
    const std::shared_ptr<UnitBehaviour> behaviour = GetBehaviour(unitId);
    // Does nothing if it already ticks; the call then only changes the state.
    behaviour->Enable();
    behaviour->StateMachine().Enter(stateType);
}

void UnitBehaviourService::Enter(UnitId unitId, Engine::Type stateType) {
    GetBehaviour(unitId)->StateMachine().Enter(stateType);
}

void UnitBehaviourService::Disable(UnitId unitId) {
    GetBehaviour(unitId)->Disable();
}

const UnitState* UnitBehaviourService::CurrentState(UnitId unitId) const {
    const auto found = _behaviourMap.find(unitId);
    // An unknown unit gives null here, where GetBehaviour would throw, so this can be asked about
    // a unit that is already gone.
    return found == _behaviourMap.end() ? nullptr : found->second->StateMachine().CurrentState();
}

void UnitBehaviourService::Dispose() {
    EndLifetime();
    _behaviourMap.clear();  // Without leaving their states: the game is over.
}

void UnitBehaviourService::Follow(IUnitService& registry) {
    // The event brings only the id, so the lambda carries the registry along, by reference: the
    // registry must last as long as the subscription.
    registry.OnUnitCreated.Subscribe(
        this, [this, &registry](UnitId unitId) { Register(registry, unitId); });
    registry.OnUnitPreRemoved.Subscribe(this, &UnitBehaviourService::Unregister);
}

// Goes from the unit's config id to its unit config, and from the BehaviourId there to the
// behaviour config. A gap at either step throws before the map is touched.
void UnitBehaviourService::Register(const IUnitService& registry, UnitId unitId) {
    const std::string& configId = registry.GetConfigId(unitId);
    const UnitConfig* unitConfig = _unitConfigRepository.TryGetConfig(configId);
    if (!unitConfig) {
        throw std::runtime_error("No config found for " + configId);
    }
    const BehaviourConfig* config = _configRepository.TryGetConfig(unitConfig->BehaviourId);
    if (!config) {
        throw std::runtime_error("No config found for " + unitConfig->BehaviourId);
    }
    // If the id is already in the map, emplace keeps the old behaviour.
    _behaviourMap.emplace(unitId, _behaviourFactory.Create(*config, unitId));
}

void UnitBehaviourService::Unregister(UnitId unitId) {
    // Out of the map first, then disposed: if leaving the state calls back into this service, the
    // unit is already unknown. The extracted node holds the behaviour until the end of the block.
    if (const auto removed = _behaviourMap.extract(unitId)) {
        removed.mapped()->Dispose();
    }
}

std::shared_ptr<UnitBehaviour> UnitBehaviourService::GetBehaviour(UnitId unitId) const {
    const auto found = _behaviourMap.find(unitId);
    if (found == _behaviourMap.end()) {
        throw std::runtime_error("Behaviour not found for unit " + unitId.ToString());
    }
    return found->second;
}

}  // namespace Game

#pragma once

#include <memory>

#include "units/core/unit_id.h"

namespace Game {

class BehaviourConfig;
class CompositeDecisionFactory;
class CompositeStateFactory;
class IFixedUpdater;
class UnitBehaviour;

/// Turns a graph into the states, transitions and decisions of one unit.
class BehaviourFactory {
public:
    BehaviourFactory(CompositeStateFactory& stateFactory, CompositeDecisionFactory& decisionFactory,
                     IFixedUpdater& updater)
        : _stateFactory(stateFactory), _decisionFactory(decisionFactory), _updater(updater) {}

    /// It is disabled and in no state. `config` must outlive it.
    std::shared_ptr<UnitBehaviour> Create(const BehaviourConfig& config, UnitId unitId) const;

private:
    CompositeStateFactory& _stateFactory;
    CompositeDecisionFactory& _decisionFactory;
    IFixedUpdater& _updater;
};

}  // namespace Game

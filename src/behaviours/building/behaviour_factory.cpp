/*
 * Builds the behaviour graph of one unit from its config. A first pass creates the states, a
 * second one creates the transitions between them, and both go to a new UnitBehaviour. Transitions
 * name their targets by info class, which is translated here into the class of the state that was
 * built.
 */
#include "behaviours/building/behaviour_factory.h"

#include "behaviours/building/decision_factory.h"
#include "behaviours/building/state_factory.h"
#include "behaviours/runtime/unit_behaviour.h"

namespace Game {

namespace {

using StatesByInfo = std::map<Engine::Type, const UnitState*>;

/// The class of the state that an info class stands for in this graph.
std::optional<Engine::Type> ResolveTarget(std::optional<Engine::Type> infoType,
                                          const StatesByInfo& states) {
    // A target that is not set and one whose info is absent from this graph both end as nullopt.
    const auto found = infoType ? states.find(*infoType) : states.end();
    if (found == states.end()) {
        return std::nullopt;
    }
    return Engine::Type::Of(*found->second);
}

// Decisions are created anew for each transition and unit, so no two transitions share one. They
// keep the order of the config.
Transition CreateTransition(const TransitionConfig& config, const StatesByInfo& states,
                            const CompositeDecisionFactory& decisionFactory, UnitId unitId) {
    std::vector<std::unique_ptr<IDecision>> decisions;
    for (const Engine::Asset<DecisionConfig>& decision : config.Decisions) {
        decisions.push_back(decisionFactory.Create(*decision, unitId));
    }
    return Transition(std::move(decisions), ResolveTarget(config.TrueStateType, states),
                      ResolveTarget(config.FalseStateType, states));
}

}  // namespace

// Two passes are needed because a transition may lead to a state that is listed later.
std::shared_ptr<UnitBehaviour> BehaviourFactory::Create(const BehaviourConfig& config,
                                                        UnitId unitId) const {
    std::vector<std::unique_ptr<UnitState>> states;
    StatesByInfo statesByInfo;
    for (const StateConfig& entry : config.States()) {
        // A new key starts as a null pointer, so the test below tells a first entry from a
        // repeated one. Entries with infos Idle, Move, Idle give two states.
        const UnitState*& state = statesByInfo[Engine::Type::Of(*entry.Info)];
        if (!state) {
            state = states.emplace_back(_stateFactory.Create(*entry.Info, unitId)).get();
        }
    }

    UnitBehaviour::TransitionMap transitionMap;
    for (const StateConfig& entry : config.States()) {
        std::vector<Transition> transitions;
        for (const TransitionConfig& transition : entry.Transitions) {
            transitions.push_back(
                CreateTransition(transition, statesByInfo, _decisionFactory, unitId));
        }
        // The first pass has entered this key, so at finds it. For a repeated info, try_emplace
        // keeps the transitions of the first entry.
        transitionMap.try_emplace(statesByInfo.at(Engine::Type::Of(*entry.Info)),
                                  std::move(transitions));
    }
    // The map's keys point at the states themselves, which stay in place when the vector that owns
    // them is moved.
    return std::make_shared<UnitBehaviour>(_updater, std::move(states), std::move(transitionMap));
}

}  // namespace Game

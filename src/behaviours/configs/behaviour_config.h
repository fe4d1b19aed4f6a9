// A behaviour is a graph in content: states, each with its tunables (its info) and its transitions
// in the order in which they are tried. A state is known by the class of its info.
//
//     {"info": {"class": "AIHunterLookAroundStateInfo", "rotationSpeed": 120},
//      "transitions": [{"decisions": [{"class": "AIHunterTimeIsPassedDecisionConfig", "time": 2}],
//                       "trueState": "AIHunterWanderingStateInfo"}]}
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/asset.h"

namespace Game {

/// The tunables of a state.
struct StateInfo : Engine::Config {};
struct HunterStateInfo : StateInfo {};
struct VictimStateInfo : StateInfo {};

/// The tunables of a decision.
struct DecisionConfig : Engine::Config {
    bool IsReverse = false;  ///< Turns its answer round.

    void Describe(Engine::Fields& fields) override { fields("isReverse", IsReverse); }
};
struct HunterDecisionConfig : DecisionConfig {};
struct VictimDecisionConfig : DecisionConfig {};

/// The targets are info classes. One that the graph has no state for counts as none.
struct TransitionConfig {
    std::vector<Engine::Asset<DecisionConfig>> Decisions;
    std::optional<Engine::Type> TrueStateType;   ///< Taken when all decisions hold.
    std::optional<Engine::Type> FalseStateType;  ///< Taken otherwise.
};

struct StateConfig {
    Engine::Asset<StateInfo> Info;
    std::vector<TransitionConfig> Transitions;
};

class BehaviourConfig : public Engine::Config {
public:
    const std::string& Id() const { return Name(); }
    /// Of two with the same info class, only the first counts.
    const std::vector<StateConfig>& States() const { return _states; }

protected:
    std::vector<StateConfig> _states;
};

/// Admits only the states and decisions of a hunter.
class HunterBehaviourConfig final : public BehaviourConfig {
public:
    void Describe(Engine::Fields& fields) override;
};

/// Admits only the states and decisions of a victim.
class VictimBehaviourConfig final : public BehaviourConfig {
public:
    void Describe(Engine::Fields& fields) override;
};

struct BehaviourConfigCollection final : Engine::Config {
    std::vector<Engine::Asset<BehaviourConfig>> Configs;

    void Describe(Engine::Fields& fields) override { fields("configs", Configs); }
};

}  // namespace Game

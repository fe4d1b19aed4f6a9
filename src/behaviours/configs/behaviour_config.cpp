/*
 * Reads a behaviour graph from content into the state list that both roles share. The templates
 * are bound to the info and decision base of one role, which is how a graph admits only its own
 * kind. What they read is then copied into the plain config structs, with target names already
 * resolved to types.
 */
#include "behaviours/configs/behaviour_config.h"

#include <algorithm>

namespace Game {

namespace {

/// Written as the name of an info class.
template <class TInfo>
struct StateTarget {
    // Stays empty for a JSON null, which gives the transition no target on that side.
    std::optional<Engine::Type> type;

    void ReadJson(const Engine::Json& json, const Engine::ReadContext&) {
        if (json.IsNull()) {
            return;
        }
        // Wraps the bare name as an object, such as {"class": "AIHunterWanderingStateInfo"}, so
        // that the ordinary reader can make a sample. Only the sample's type is kept.
        Engine::Json info = Engine::Json::Object();
        info["class"] = json.AsString();
        const Engine::Asset<TInfo> sample = Engine::ConfigReader::Read<TInfo>(info);
        type = Engine::Type::Of(*sample);
    }
};

template <class TInfo, class TDecision>
struct RoleTransitionConfig : TransitionConfig {
    void Describe(Engine::Fields& fields) {
        std::vector<Engine::Asset<TDecision>> decisions;
        StateTarget<TInfo> trueState;
        StateTarget<TInfo> falseState;
        fields("decisions", decisions);
        fields("trueState", trueState);
        fields("falseState", falseState);
        // An empty decision is refused while loading, so the stored list holds none.
        if (std::ranges::count(decisions, nullptr) > 0) {
            throw Engine::DataError("a decision is empty");
        }
        Decisions.assign(decisions.begin(), decisions.end());
        TrueStateType = trueState.type;
        FalseStateType = falseState.type;
    }
};

template <class TInfo, class TDecision>
struct RoleStateConfig : StateConfig {
    void Describe(Engine::Fields& fields) {
        Engine::Asset<TInfo> info;
        std::vector<RoleTransitionConfig<TInfo, TDecision>> transitions;
        fields("info", info);
        fields("transitions", transitions);
        if (!info) {
            throw Engine::DataError("a state needs an info");
        }
        Info = info;
        // Copies only the TransitionConfig part of each entry. Nothing is lost, since the role's
        // type adds no fields.
        Transitions.assign(transitions.begin(), transitions.end());
    }
};

using HunterStateConfig = RoleStateConfig<HunterStateInfo, HunterDecisionConfig>;
using VictimStateConfig = RoleStateConfig<VictimStateInfo, VictimDecisionConfig>;

template <class TStateConfig>
void ReadStates(Engine::Fields& fields, std::vector<StateConfig>& states) {
    // The typed list is a local that starts empty, so outside reading there would be nothing in it
    // to describe.
    if (fields.IsReading()) {
        std::vector<TStateConfig> read;
        fields("states", read);
        states.assign(read.begin(), read.end());
    }
}

}  // namespace

void HunterBehaviourConfig::Describe(Engine::Fields& fields) {
    ReadStates<HunterStateConfig>(fields, _states);
}

void VictimBehaviourConfig::Describe(Engine::Fields& fields) {
    ReadStates<VictimStateConfig>(fields, _states);
}

}  // namespace Game

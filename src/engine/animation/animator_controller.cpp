/*
 * Reads a controller from content and replaces the names in it with indices, so that playing needs
 * no search by name. The order of reading matters: parameters come first because states and
 * conditions refer to them, then all states because transitions refer to those. `StateReader` and
 * `TransitionReader` each fill one entry in place while looking names up in the controller built
 * so far. At the end the transitions are sorted into lists by the state they can leave.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

namespace Engine {
namespace {

using Controller = AnimatorController;

// Searches from the front, so of several items with one id the first is found.
template <class Item>
int IndexOf(const std::vector<Item>& items, AnimatorId id) {
    const auto found =
        std::find_if(items.begin(), items.end(), [id](const Item& item) { return item.id == id; });
    return found == items.end() ? -1 : int(found - items.begin());
}

// For names written in content, where an unknown one is an error; the public lookups return -1
// instead.
template <class Item>
int Require(const std::vector<Item>& items, const std::string& name, const char* kind) {
    const int index = IndexOf(items, AnimatorId(name));
    if (index < 0) {
        throw DataError(Format("there is no {0} \"{1}\"", kind, name));
    }
    return index;
}

/// One text stands for a list of one.
std::vector<std::string> ReadNames(const Json& json) {
    std::vector<std::string> names;
    if (!json.IsNull()) {
        FromJson(json.IsString() ? Json::Array({json}) : json, names);
    }
    return names;
}

/// "IsRunning", "!IsRunning", "Speed > 0.1" or "Speed < 0.1".
Controller::Condition ParseCondition(const std::string& text, const Controller& controller) {
    using Test = Controller::Condition::Test;
    // The spaces are required: "Speed > 0.1" gives three words, while "Speed>0.1" would be looked
    // up as one parameter name.
    const std::vector<std::string> words = Split(text, ' ');
    const bool isNegated = text.starts_with('!');
    // `isNegated` counts as 1 or 0 here, so exactly the leading "!" is cut off.
    const int parameter = Require(controller.parameters, words[0].substr(isNegated), "parameter");
    if (words.size() == 1) {
        return {parameter, isNegated ? Test::IsClear : Test::IsSet};
    }
    const std::optional<double> limit = ParseNumber(words.back());
    // A negated comparison such as "!Speed > 1" is refused too.
    if (isNegated || words.size() != 3 || !limit || (words[1] != ">" && words[1] != "<")) {
        throw DataError(Format("\"{0}\" is no condition", text));
    }
    return {parameter, words[1] == ">" ? Test::IsAbove : Test::IsBelow, float(*limit)};
}

// Holds references only, so it must be used before the list of states grows again.
struct StateReader {
    void Describe(Fields& fields) {
        Json clip;
        std::string speedParameter;
        std::string offsetParameter;
        fields("clip", clip);
        fields("length", state.length);
        fields("loop", state.loops);
        fields("speed", state.speed);
        fields("speedParameter", speedParameter);
        fields("offsetParameter", offsetParameter);
        fields("events", state.events);

        // "Run" names an animation of the animator's model, while a text ending in ".json" is read
        // as a clip asset. An absent clip takes the second way as well.
        if (clip.IsString() && !clip.AsString().ends_with(".json")) {
            state.modelClip = clip.AsString();
        } else {
            Detail::ReadWithin("clip", clip, state.clip, {});
        }
        if (!speedParameter.empty()) {
            state.speedParameter = Require(controller.parameters, speedParameter, "parameter");
        }
        if (!offsetParameter.empty()) {
            state.offsetParameter = Require(controller.parameters, offsetParameter, "parameter");
        }
    }

    const Controller& controller;
    Controller::State& state;
};

struct TransitionReader {
    void Describe(Fields& fields) {
        Json from;
        Json when;
        std::string to;
        fields("from", from);
        fields.Required("to", to);
        fields("when", when);
        fields("exitTime", transition.exitTime);
        fields("blend", transition.blend);

        for (const std::string& name : ReadNames(from)) {
            transition.from.push_back(Require(controller.states, name, "state"));
        }
        transition.to = Require(controller.states, to, "state");
        for (const std::string& condition : ReadNames(when)) {
            transition.conditions.push_back(ParseCondition(condition, controller));
        }
        // Without this, a transition with neither conditions nor exit time would be taken at once.
        // Now it waits for one full pass.
        if (transition.conditions.empty() && !transition.exitTime) {
            transition.exitTime = 1.0f;
        }
    }

    const Controller& controller;
    Controller::Transition& transition;
};

}  // namespace

void AnimatorController::Describe(Fields& fields) {
    std::map<std::string, float> floats;
    std::map<std::string, bool> bools;
    std::vector<std::string> triggers;
    Json writtenStates;
    std::vector<Json> writtenTransitions;
    fields("floats", floats);
    fields("bools", bools);
    fields("triggers", triggers);
    fields.Required("states", writtenStates);
    fields("transitions", writtenTransitions);
    if (!fields.IsReading()) {
        return;
    }

    // Parameters of all three kinds share one list of floats, with bools as 1 or 0 and triggers
    // starting at 0. Their place in it is the index that conditions and states keep.
    for (const auto& [name, value] : floats) {
        parameters.push_back({name, AnimatorId(name), false, value});
    }
    for (const auto& [name, value] : bools) {
        parameters.push_back({name, AnimatorId(name), false, value ? 1.0f : 0.0f});
    }
    for (const std::string& name : triggers) {
        parameters.push_back({name, AnimatorId(name), true});
    }
    for (const auto& [name, json] : writtenStates.AsObject()) {
        StateReader reader{*this, states.emplace_back(State{name, AnimatorId(name)})};
        Detail::ReadWithin("states." + name, json, reader, {});
    }
    // An animator enters state 0 without asking, so there has to be one.
    if (states.empty()) {
        throw DataError("there must be one at least").Within("states");
    }
    for (const Json& json : writtenTransitions) {
        // The entry is added before it is read, so its own index, used in the error path, is the
        // size less one.
        TransitionReader reader{*this, transitions.emplace_back()};
        Detail::ReadWithin(Format("transitions[{0}]", transitions.size() - 1), json, reader, {});
    }
    // A transition from any state goes into every list. With states A and B, transition 0 from A
    // and transition 1 from any, A gets [0, 1] and B gets [1]. Going through the transitions in
    // order keeps the lists in written order, which decides which one is taken first.
    leaving.resize(states.size());
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const std::vector<int>& from = transitions[i].from;
        for (std::size_t state = 0; state < states.size(); ++state) {
            if (from.empty() || std::find(from.begin(), from.end(), int(state)) != from.end()) {
                leaving[state].push_back(int(i));
            }
        }
    }
}

int AnimatorController::FindParameter(AnimatorId id) const {
    return IndexOf(parameters, id);
}

int AnimatorController::FindState(AnimatorId id) const {
    return IndexOf(states, id);
}

}  // namespace Engine

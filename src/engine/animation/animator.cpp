/*
 * Runs a controller's states over time and shows their clips on the animator's objects. Reading
 * the content finds a clip for each state and sets the starting values; `Awake` then builds the
 * pose binding, and `OnEnable` lists the animator with `AnimationSystem`. In the animation phase
 * `Advance` tries transitions, moves the time on, shows the pose and raises the events passed, in
 * that order. `_clips` and `_values` run parallel to the controller's states and parameters, so
 * one index serves both. `_mayLeave` lets frames in which nothing changed skip the transition
 * tests.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/pose_binding.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/model.h"

namespace Engine {
namespace {

using Controller = AnimatorController;

/// The animations of a model as clips, shared by all its animators.
struct ModelClips {
    static Asset<ModelClips> Load(const std::string& path) {
        const Asset<Model> model = LoadAsset<Model>(path);
        auto loaded = std::make_shared<ModelClips>();
        for (const ModelAnimation& animation : model->animations) {
            // If two animations share a name, the later one replaces the earlier.
            loaded->byName[animation.name] = AnimationClip::From(*model, animation);
        }
        return loaded;
    }

    std::map<std::string, Asset<AnimationClip>> byName;
};

// The state's own clip comes first, then the model animation it names, then the one that bears the
// state's name. A named animation that is missing is an error, but a missing namesake only gives
// null: a state "Idle" without a clip may simply have no "Idle" in the model.
Asset<AnimationClip> ClipOf(const Controller::State& state, const std::string& model) {
    if (state.clip || (model.empty() && state.modelClip.empty())) {
        return state.clip;
    }
    const auto& clips = LoadAsset<ModelClips>(model)->byName;
    const auto found = clips.find(state.modelClip.empty() ? state.name : state.modelClip);
    if (found == clips.end() && !state.modelClip.empty()) {
        throw DataError(Format("{0} has no animation \"{1}\"", model, state.modelClip))
            .Within("model");
    }
    return found == clips.end() ? nullptr : found->second;
}

// Both limits are strict, so a value equal to the limit is neither above nor below it.
bool Holds(const Controller::Condition& condition, float value) {
    using Test = Controller::Condition::Test;
    switch (condition.test) {
        case Test::IsSet:
            return value != 0.0f;
        case Test::IsClear:
            return value == 0.0f;
        case Test::IsAbove:
            return value > condition.limit;
        case Test::IsBelow:
            return value < condition.limit;
    }
    return false;
}

}  // namespace

class AnimationSystem final : public System {
public:
    // The flag keeps an animator that is switched off and on again between two steps from being
    // listed, and so advanced, twice.
    void Add(Animator& animator) {
        if (!std::exchange(animator._isListed, true)) {
            _animators.emplace_back(animator);
        }
    }

    void Step(Phase phase) override {
        if (phase != Phase::Animation) {
            return;
        }
        // The assignment inside the test is intended: it clears the flag of an animator that is
        // dropped, so that its next `OnEnable` can list it again.
        std::erase_if(_animators, [](const Handle<Animator>& animator) {
            return !animator || !(animator->_isListed = animator->IsActiveAndEnabled());
        });
        // By index: a clip or an event may switch further animators on.
        for (std::size_t i = 0; i < _animators.size(); ++i) {
            // Asked again because an animator earlier in this pass may have switched this one off.
            // The reference is to the animator and not to the list's element, so it outlasts a
            // growth of the list.
            if (Animator& animator = *_animators[i]; animator.IsActiveAndEnabled()) {
                Guarded([&] { animator.Advance(); });
            }
        }
    }

private:
    std::vector<Handle<Animator>> _animators;
};

// Constructor and destructor are defined here because `PoseBinding` is only declared in the
// header, and `unique_ptr` needs the full type to delete it.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields("controller", _controller);
    fields("model", _model);
    fields("speed", _speed);
    fields("unscaled", _isUnscaled);
    // The clips must be in place before `Restart`, since entering a state with an offset parameter
    // asks for its clip's length.
    if (fields.IsReading() && _controller) {
        for (const Controller::State& state : _controller->states) {
            _clips.push_back(ClipOf(state, _model));
        }
        Restart();
    }
}

// Writing the value that is already there does not wake the transition tests, so this can be
// called every frame at little cost.
void Animator::SetFloat(AnimatorId parameter, float value) {
    if (const int index = _controller ? _controller->FindParameter(parameter) : -1; index >= 0) {
        _mayLeave = _mayLeave || _values[index] != value;
        _values[index] = value;
    }
}

float Animator::GetFloat(AnimatorId parameter) const {
    const int index = _controller ? _controller->FindParameter(parameter) : -1;
    return index >= 0 ? _values[index] : 0.0f;
}

// Without a controller `_values` is empty, so the loop never reaches the null `_controller`.
void Animator::ResetAllTriggers() {
    _mayLeave = true;
    for (std::size_t i = 0; i < _values.size(); ++i) {
        if (_controller->parameters[i].isTrigger) {
            _values[i] = 0.0f;
        }
    }
}

// Layers above 0 are ignored; a negative number means the one layer there is.
void Animator::Play(AnimatorId state, int layer, float normalizedTime) {
    if (layer <= 0) {
        CrossFade(state, 0.0f, normalizedTime);
    }
}

// The time is set after `Enter` and replaces the start that the state's offset parameter gave, so
// that parameter counts only for transitions and restarts. A normalized time of 0.5 in a clip of 2
// seconds starts at 1.
void Animator::CrossFade(AnimatorId state, float seconds, float normalizedTime) {
    if (const int index = _controller ? _controller->FindState(state) : -1; index >= 0) {
        Enter(index, seconds);
        _current.time = normalizedTime > 0.0f ? normalizedTime * LengthOf(index) : 0.0f;
    }
}

// A clip of 2 seconds at speed 2 reports a length of 1. At speed 0 or below the plain length is
// given, which avoids a division by zero, and a state without length reads as played once.
AnimatorStateInfo Animator::CurrentState() const {
    if (!_controller) {
        return {};
    }
    const float length = LengthOf(_current.state);
    const float speed = SpeedOf(_current.state);
    return {_controller->states[_current.state].id, speed > 0.0f ? length / speed : length,
            length > 0.0f ? _current.time / length : 1.0f};
}

std::optional<float> Animator::ClipLength(AnimatorId state) const {
    const int index = _controller ? _controller->FindState(state) : -1;
    return index >= 0 ? std::optional(LengthOf(index)) : std::nullopt;
}

// Searches in the order of the states. `_clips` is empty without a controller, so that case ends
// here as well.
std::optional<float> Animator::EventTime(std::string_view eventName) const {
    for (std::size_t state = 0; state < _clips.size(); ++state) {
        for (const AnimationEvent& event : _controller->states[state].events) {
            if (event.name == eventName) {
                return event.time;
            }
        }
    }
    return std::nullopt;
}

// Joints are found by the enum's names, so the rig must use the same ones.
Transform* Animator::GetBone(HumanoidBone bone) const {
    const SceneObject* joint = GetObject().Find(EnumName(bone));
    return joint ? &joint->GetTransform() : nullptr;
}

void Animator::Awake() {
    if (_controller) {
        _pose = std::make_unique<PoseBinding>(GetObject(), _clips);
    }
}

// Only an animator with a pose gets listed, and a pose needs a controller. `Advance` relies on
// this and tests neither.
void Animator::OnEnable() {
    if (_pose) {
        _pose->Invalidate();
        Use<AnimationSystem>().Add(*this);
    }
}

// Switching off just the component keeps state, time and parameters; only an inactive object
// starts over.
void Animator::OnDisable() {
    if (_controller && !GetObject().IsActiveInHierarchy()) {
        Restart();
    }
}

// The values come first, as `Enter` may read one of them for the offset. State 0 exists because a
// controller without states is refused when read.
void Animator::Restart() {
    _values.clear();
    for (const Controller::Parameter& parameter : _controller->parameters) {
        _values.push_back(parameter.initial);
    }
    Enter(0, 0.0f);
}

void Animator::Advance() {
    if (_mayLeave) {
        TryTransitions();
    }
    const float delta = (_isUnscaled ? Time::UnscaledDelta() : Time::Delta()) * _speed;
    // A copy, together with `time`: a listener may call `Play` during the events, which must not
    // alter the span being raised.
    const Playback before = _current;
    // A negative speed halts the state and does not play it backwards. The blend below runs on the
    // animator's speed alone, not on the state's.
    const float time = _current.time += std::max(delta * SpeedOf(before.state), 0.0f);
    _blendElapsed += delta;
    // At 0.1 of a 0.4 second blend the weight is 0.25. Without a blend the comparison fails, so
    // nothing is divided by zero.
    _pose->Show(before.state, ClipTime(_current),
                _blendElapsed < _blendSeconds ? _blendElapsed / _blendSeconds : 1.0f);
    RaiseEvents(before.state, before.time, time);
}

// The first transition that can be taken wins, and at most one is taken in a frame. `Enter` has
// then set `_mayLeave`, so the new state is tested in the next frame.
void Animator::TryTransitions() {
    // What was refused on its conditions stays refused while they read the same values.
    bool waitsForTime = false;
    const auto& transitions = _controller->transitions;
    // The lists by state exist once the content has been read. Otherwise all transitions are tried
    // in the same order, and `TryTransition` sorts out those that do not start here.
    if (_controller->leaving.size() == _controller->states.size()) {
        for (const int index : _controller->leaving[_current.state]) {
            if (TryTransition(transitions[index], waitsForTime)) {
                return;
            }
        }
    } else {
        for (const Controller::Transition& transition : transitions) {
            if (TryTransition(transition, waitsForTime)) {
                return;
            }
        }
    }
    _mayLeave = waitsForTime;
}

void Animator::Enter(int state, float blendSeconds) {
    _mayLeave = true;
    const int offset = _controller->states[state].offsetParameter;
    // An offset value of 0.25 starts a clip of 2 seconds at 0.5. `_values` must be filled by now.
    _current = {state, offset >= 0 ? Clamp01(_values[offset]) * LengthOf(state) : 0.0f};
    _blendSeconds = blendSeconds;
    _blendElapsed = 0.0f;
    // There is no pose yet when this runs while the content is being read, before `Awake`.
    if (_pose) {
        _pose->BeginBlend();
    }
}

// Conditions are tested before the exit time, so `waitsForTime` is set only where time alone is
// lacking. Triggers are cleared only when the transition is taken; one that waits for its exit
// time stays set.
bool Animator::TryTransition(const Controller::Transition& transition, bool& waitsForTime) {
    const std::vector<int>& from = transition.from;
    const auto& conditions = transition.conditions;
    const auto holds = [this](const auto& test) { return Holds(test, _values[test.parameter]); };
    const auto isTrigger = [this](const auto& test) {
        return _controller->parameters[test.parameter].isTrigger;
    };
    // From any state, only a trigger starts the current state over.
    const bool leavesHere = from.empty()
                                ? transition.to != _current.state ||
                                      std::any_of(conditions.begin(), conditions.end(), isTrigger)
                                : std::find(from.begin(), from.end(), _current.state) != from.end();
    if (!leavesHere || !std::all_of(conditions.begin(), conditions.end(), holds)) {
        return false;
    }
    // An exit time of 0.9 in a clip of 2 seconds holds until 1.8. The time does not wrap in a
    // loop, so once reached it stays reached.
    if (_current.time < transition.exitTime.value_or(0.0f) * LengthOf(_current.state)) {
        waitsForTime = true;
        return false;
    }
    for (const Controller::Condition& condition : conditions) {
        if (isTrigger(condition)) {
            _values[condition.parameter] = 0.0f;
        }
    }
    Enter(transition.to, transition.blend);
    return true;
}

// The span includes `from` but not `to`, so an event on the border of two frames is raised once.
// In a loop the first pass not before `from` is found: with length 2, an event at 0.5 and a step
// from 4.4 to 4.6, two passes give 4.5, which is raised. A step longer than the loop still raises
// each event once.
void Animator::RaiseEvents(int state, float from, float to) {
    const Controller::State& played = _controller->states[state];
    const float length = LengthOf(state);
    for (const AnimationEvent& event : played.events) {
        const float passes =
            played.loops && length > 0.0f ? std::ceil((from - event.time) / length) : 0.0f;
        const float next = event.time + std::max(passes, 0.0f) * length;
        if (next >= from && next < to) {
            for (auto* listener : GetObject().GetComponents<IAnimationEventListener>()) {
                listener->OnAnimationEvent(event.name);
            }
        }
    }
}

// A speed of 1.5 with a parameter at 2 gives 3.
float Animator::SpeedOf(int state) const {
    const Controller::State& played = _controller->states[state];
    return played.speed * (played.speedParameter >= 0 ? _values[played.speedParameter] : 1.0f);
}

float Animator::LengthOf(int state) const {
    return _clips[state] ? _clips[state]->length : _controller->states[state].length;
}

// In a loop of 2 seconds, time 5 shows second 1. Otherwise the time runs on past the end, where a
// track holds its last value.
float Animator::ClipTime(const Playback& playback) const {
    const bool loops = _controller->states[playback.state].loops;
    return loops ? Repeat(playback.time, LengthOf(playback.state)) : playback.time;
}

}  // namespace Engine

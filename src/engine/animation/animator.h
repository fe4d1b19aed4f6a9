// An animator plays its controller's states on the objects under it. Parameters take effect in the
// next `Animation` phase; unknown parameters and states are ignored. When its object is activated
// again it starts afresh, with the parameters' defaults. Disabled, it leaves the pose alone.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_id.h"
#include "engine/animation/humanoid_bone.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class PoseBinding;

/// A component on an animator's object that hears the events of its clips.
class IAnimationEventListener {
public:
    virtual ~IAnimationEventListener() = default;
    virtual void OnAnimationEvent(const std::string& name) = 0;
};

struct AnimatorStateInfo {
    AnimatorId id;
    float length = 0.0f;          ///< Seconds that one pass takes at the state's speed.
    float normalizedTime = 0.0f;  ///< Passes played; goes on beyond 1.
};

class Animator final : public Component {
public:
    /// An animator has one layer; the other layer numbers are ignored.
    static constexpr int LayerCount = 1;

    Animator();
    ~Animator() override;

    void Describe(Fields& fields) override;

    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    bool GetBool(AnimatorId parameter) const { return GetFloat(parameter) != 0.0f; }
    void SetFloat(AnimatorId parameter, float value);
    /// 0 for an unknown parameter.
    float GetFloat(AnimatorId parameter) const;
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorId parameter) { SetFloat(parameter, 1.0f); }
    void ResetAllTriggers();

    /// Jumps to a state, without a blend.
    void Play(AnimatorId state, int layer = 0, float normalizedTime = 0.0f);
    /// The same, blending over `seconds`.
    void CrossFade(AnimatorId state, float seconds, float normalizedTime = 0.0f);
    /// During a blend, the state that it leads to.
    AnimatorStateInfo CurrentState() const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Seconds of that state's clip, at its own pace. Empty if there is no such state.
    std::optional<float> ClipLength(AnimatorId state) const;
    /// Seconds into its clip of the first event of that name.
    std::optional<float> EventTime(std::string_view eventName) const;
    /// Null if the rig has no such joint.
    Transform* GetBone(HumanoidBone bone) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    struct Playback {
        int state = 0;
        float time = 0.0f;  ///< Seconds into the clip; goes on beyond its length.
    };

    void Restart();
    void Advance();
    void TryTransitions();
    void Enter(int state, float blendSeconds);
    /// Sets `waitsForTime` if only the exit time holds it back.
    bool TryTransition(const AnimatorController::Transition& transition, bool& waitsForTime);
    void RaiseEvents(int state, float from, float to);
    float SpeedOf(int state) const;
    float LengthOf(int state) const;
    float ClipTime(const Playback& playback) const;

    Asset<AnimatorController> _controller;
    std::string _model;  ///< Where the states' named clips come from.
    float _speed = 1.0f;
    bool _isUnscaled = false;

    std::vector<Asset<AnimationClip>> _clips;  ///< By state; may be null.
    std::vector<float> _values;                ///< By parameter.
    std::unique_ptr<PoseBinding> _pose;
    Playback _current;
    float _blendSeconds = 0.0f;
    float _blendElapsed = 0.0f;
    /// False while no transition can be taken until a parameter or the state changes.
    bool _mayLeave = true;
    bool _isListed = false;
};

}  // namespace Engine

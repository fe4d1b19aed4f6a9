/*
 * Tweens the global time scale to a target and, if asked, the fixed step along with it, in one
 * sequence tied to an owner. The controller keeps a single sequence in `_animation`, which
 * entering and leaving slow motion replace in turn. Play marks time as changed and Reset clears
 * the mark, which tells OnDestroy whether there is anything to restore.
 */
#include "gameplay/effects/slow_motion.h"

#include "engine/core/fixed_step.h"
#include "engine/core/time.h"

namespace Game {

using Engine::FixedStep;

void SlowMotionAnimation::Describe(Engine::Fields& fields) {
    fields("targetValue", _targetValue);
    fields("duration", _duration);
    fields("ease", _ease);
    fields("useFixedDeltaTime", _useFixedDeltaTime);
}

Engine::Sequence SlowMotionAnimation::Play(const Engine::Owner& owner) const {
    const auto change = [&](auto get, auto set) {
        return Engine::TweenTo(owner, get, set, _targetValue, _duration).SetEase(_ease);
    };
    Engine::Sequence sequence(owner);
    sequence.Append(change(&Engine::Time::Scale, &Engine::Time::SetScale));
    if (_useFixedDeltaTime) {
        // The step is tweened as a fraction of its usual length, so both tweens share one target:
        // at 0.25 the step ends at a quarter of UsualLength.
        sequence.Join(change(
            [] { return float(FixedStep::Get().Length() / FixedStep::UsualLength); },
            [](float scale) { FixedStep::Get().SetLength(scale * FixedStep::UsualLength); }));
    }
    // In scaled time the sequence would slow itself down as the scale fell, and stall at 0.
    sequence.SetUnscaled();
    return sequence;
}

void SlowMotionController::Describe(Engine::Fields& fields) {
    fields.Required("enterSlowAnimation", _enterSlowAnimation);
    fields.Required("exitSlowAnimation", _exitSlowAnimation);
}

IActionTarget::ActionTable SlowMotionController::Actions() {
    return {{"Activate", [this] { Activate(); }},
            {"Deactivate", [this] { Deactivate(); }},
            {"Reset", [this] { Reset(); }}};
}

void SlowMotionController::Play(const SlowMotionAnimation& animation) {
    // Two live sequences would both write the time scale.
    _animation.Kill();
    _animation = animation.Play(*this);
    _hasChangedTime = true;
}

void SlowMotionController::Reset() {
    // A sequence left running would overwrite the values set below.
    _animation.Kill();
    Engine::Time::SetScale(1.0f);
    FixedStep::Get().SetLength(FixedStep::UsualLength);
    _hasChangedTime = false;
}

void SlowMotionController::OnDestroy() {
    // A controller that never played leaves alone a slow motion that another one may have started.
    if (_hasChangedTime) {
        Reset();
    }
}

}  // namespace Game

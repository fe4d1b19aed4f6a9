/*
 * Adds shorthand calls to the animator that fill in defaults, random start points and relative
 * durations.
 */
#include "foundation/extensions/animator_extensions.h"

#include "engine/core/random.h"

namespace Game::AnimatorExtensions {

float GetEventTime(const Engine::Animator& animator, std::string_view eventName) {
    // An event at the very start of a clip also gives 0, so the result cannot tell it from a
    // missing one.
    return animator.EventTime(eventName).value_or(0.0f);
}

float GetAnimationLength(const Engine::Animator& animator, std::string_view animationName) {
    return animator.ClipLength(animationName).value_or(0.0f);
}

void SetTrigger(Engine::Animator& animator, Engine::AnimatorId trigger, bool resetAll) {
    if (resetAll) {
        // Has to come first, or the reset would drop the new trigger as well.
        animator.ResetAllTriggers();
    }
    animator.SetTrigger(trigger);
}

void PlayRandom(Engine::Animator& animator, Engine::AnimatorId state) {
    animator.Play(state, 0, Engine::Random::Value());
}

void RandomTransitionTo(Engine::Animator& animator, Engine::AnimatorId state, float duration) {
    // A share of 0.25 while a state of 2 seconds is current blends for 0.5 seconds.
    animator.CrossFade(state, duration * animator.CurrentState().length, Engine::Random::Value());
}

}  // namespace Game::AnimatorExtensions

#pragma once

#include <string_view>

#include "engine/animation/animator.h"

namespace Game::AnimatorExtensions {

/// Seconds into its clip of the first event of that name; 0 if there is none.
float GetEventTime(const Engine::Animator& animator, std::string_view eventName);
/// Seconds of the clip of the state of that name; 0 if there is none.
float GetAnimationLength(const Engine::Animator& animator, std::string_view animationName);

/// `resetAll` first drops the triggers that are still waiting.
void SetTrigger(Engine::Animator& animator, Engine::AnimatorId trigger, bool resetAll);
/// Plays a state from a random point.
void PlayRandom(Engine::Animator& animator, Engine::AnimatorId state);
/// Blends to a random point of a state, over the share `duration` of the current one.
void RandomTransitionTo(Engine::Animator& animator, Engine::AnimatorId state, float duration);

}  // namespace Game::AnimatorExtensions

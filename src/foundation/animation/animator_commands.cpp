/*
 * Hands each command's stored values to whichever animator it is given. Executing is const and
 * leaves no record in the command, so one command can be run again or on several animators.
 */
#include "foundation/animation/animator_commands.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"

namespace Game {

void PlayAnimationCommand::Execute(Engine::Animator& animator) const {
    animator.Play(AnimationHash(), _layer);
}

void PlayRandomAnimationCommand::Execute(Engine::Animator& animator) const {
    static_assert(Engine::Animator::LayerCount == 1, "Only the first listed layer is played");
    const float time = Engine::Random::Value();
    // With no layers listed, layer 0 jumps to a new random point at each execution, even if the
    // state is already showing.
    if (_layers.empty()) {
        animator.Play(AnimationHash(), 0, time);
    } else if (animator.CurrentState().id != AnimationHash()) {
        animator.Play(AnimationHash(), _layers.front(), time);
    }
}

void SetBoolAnimationCommand::Execute(Engine::Animator& animator) const {
    animator.SetBool(AnimationHash(), _predicate());
}

void SetFloatAnimatorCommand::Execute(Engine::Animator& animator) const {
    animator.SetFloat(AnimationHash(), _value);
}

void SetTriggerAnimationCommand::Execute(Engine::Animator& animator) const {
    animator.SetTrigger(AnimationHash());
}

// A composite may hold another one, whose commands then all run before the next command here.
void CompositeAnimatorCommand::Execute(Engine::Animator& animator) const {
    for (const auto& command : _commands) {
        command->Execute(animator);
    }
}

}  // namespace Game

/*
 * Turns the length of the animator's current state into a timed deactivation, which runs as a task
 * from enabling and is cancelled on disabling.
 */
#include "foundation/animation/hide_after_animation.h"

#include "engine/animation/animator.h"
#include "foundation/extensions/math_extensions.h"

namespace Game {

int HideAfterAnimation::GetHideDelay() const {
    const auto& animator = GetObject().RequireComponent<Engine::Animator>();
    return FloatExtensions::ToMilliseconds(animator.CurrentState().length);
}

// The delay was measured before this wait begins, so a state of 1.5 seconds gives one frame plus
// 1500 ms, and a delay of 0 still leaves the object active until the next frame.
Engine::Task HideAfterAnimation::HideAfter(int milliseconds) {
    co_await Engine::NextFrame();
    co_await Engine::DelayMilliseconds(milliseconds);
    GetObject().SetActive(false);
}

}  // namespace Game

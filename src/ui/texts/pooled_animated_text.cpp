/*
 * Shows a pooled label for the length of its animator state, then returns it to the pool. Show and
 * a pop from the pool both arrive at OnPop, which starts the wait.
 */
#include "ui/texts/pooled_animated_text.h"

#include "engine/animation/animator.h"

namespace Game::Pooled {

void AnimatedText::Show() {
    LeavePool();
    OnPop();
}

void AnimatedText::Hide() {
    // Ends the pending wait, which would otherwise hide the label and push it a second time after
    // an early Hide.
    StopAllRoutines();
    GetObject().SetActive(false);
    Push();
}

void AnimatedText::OnPop() {
    PoolObject::OnPop();
    StartRoutine(HideWhenPlayed());
}

Engine::Task AnimatedText::HideWhenPlayed() {
    co_await Engine::NextFrame();  // The animator has entered its state by then.
    co_await Engine::Delay(GetObject().RequireComponent<Engine::Animator>().CurrentState().length);
    Hide();
}

}  // namespace Game::Pooled

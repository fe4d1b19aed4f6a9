/*
 * Runs a fade as a coroutine: it waits for half of the animator state's length, reports the
 * blackout, waits for the other half and switches the object off.
 */
#include "ui/panels/transition_panel.h"

namespace Game {

void TransitionPanel::Show(std::function<void()> blackoutCallback) {
    GetObject().SetActive(true);
    StartRoutine(Fade(std::move(blackoutCallback)));
}

Engine::Task TransitionPanel::Fade(std::function<void()> blackoutCallback) {
    co_await Engine::Delay(_animator->CurrentState().length / 2.0f);
    if (blackoutCallback) {
        blackoutCallback();
    }
    OnFade();
    co_await Engine::Delay(_animator->CurrentState().length / 2.0f);
    GetObject().SetActive(false);
}

}  // namespace Game

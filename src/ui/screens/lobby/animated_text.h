/*
 * Shows a message for the length of its animation, then hides it.
 */
#pragma once

#include "engine/animation/animator.h"

namespace Game::Lobby {

/// A message that plays its animation once and hides itself.
class AnimatedText final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("animator", _animator); }

    void Show() {
        // Activation comes first, so the length is read, and the routine started, on an active
        // object.
        GetObject().SetActive(true);
        StartRoutine(HideAfter(_animator->CurrentState().length));
    }

    void Hide() { GetObject().SetActive(false); }

private:
    Engine::Task HideAfter(float seconds) {
        // One frame passes before the delay begins.
        co_await Engine::NextFrame();
        co_await Engine::Delay(seconds);
        Hide();
    }

    Engine::Handle<Engine::Animator> _animator;
};

}  // namespace Game::Lobby

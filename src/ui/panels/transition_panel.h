#pragma once

#include <functional>

#include "engine/animation/animator.h"

namespace Game {

/// A fade to black and back, as long as its animator's first state.
class TransitionPanel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("animator", _animator); }

    /// `blackoutCallback` runs at the darkest moment, just before `OnFade`. It may be empty.
    void Show(std::function<void()> blackoutCallback);

    Engine::Signal<> OnFade;

private:
    Engine::Task Fade(std::function<void()> blackoutCallback);

    Engine::Handle<Engine::Animator> _animator;
};

}  // namespace Game

/*
 * Declares a view that pairs a text with an animator, and the presenter that drives it from a
 * Timer. The presenter decides what is shown and when, while the view knows the animator states to
 * play.
 */
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/canvas/text/text.h"
#include "ui/timers/timer.h"

namespace Game {

class TextTimerView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void UpdateText(std::string text) { _text->SetText(std::move(text)); }
    // The state names here and in PlayGoTextShow must match those in the animator's content.
    void PlayCounterShow() { _animator->Play("CounterShow"); }
    void PlayGoTextShow() { _animator->Play("GoTextShow"); }

private:
    Engine::Handle<Engine::Text> _text;
    Engine::Handle<Engine::Animator> _animator;
};

/// Shows the ticks of a `Timer`, and a last word.
class TextTimerPresenter final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void OnEnable() override;
    // Drops the signal subscriptions, so that enabling again does not leave each handler
    // subscribed twice.
    void OnDisable() override { _subscriptions.Clear(); }

private:
    void ActivatedHandler();
    void TickHandler(int value);
    Engine::Task FinishedHandler();

    // Shown when the timer finishes, in place of a number.
    std::string _finishText;
    float _delayAfterFinish = 0.0f;  ///< Seconds.
    Engine::Handle<Timer> _timer;
    Engine::Handle<TextTimerView> _view;

    Engine::CompositeDisposable _subscriptions;
};

}  // namespace Game

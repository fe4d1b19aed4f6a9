/*
 * Connects a Timer's signals to a text view. Activation clears and shows the view, each tick
 * replays the counter animation with the new number, and finishing shows the last word for a while
 * before the view is hidden. The subscriptions last while the component is enabled, so it must be
 * enabled before the timer is activated to catch the first signals.
 */
#include "ui/timers/text_timer_presenter.h"

namespace Game {

void TextTimerView::Describe(Engine::Fields& fields) {
    fields.Required("text", _text);
    fields.Required("animator", _animator);
}

void TextTimerPresenter::Describe(Engine::Fields& fields) {
    fields("finishText", _finishText);
    fields("delayAfterFinish", _delayAfterFinish);
    fields.Required("timer", _timer);
    fields.Required("view", _view);
}

void TextTimerPresenter::OnEnable() {
    _subscriptions.Add(_timer->Activated.Subscribe(this, &TextTimerPresenter::ActivatedHandler));
    _subscriptions.Add(_timer->Tick.Subscribe(this, &TextTimerPresenter::TickHandler));
    _subscriptions.Add(_timer->Finished.Subscribe(this, &TextTimerPresenter::FinishedHandler));
    // Covers a countdown that is stopped early, where FinishedHandler does not run to hide the
    // view.
    _subscriptions.Add(
        _timer->Deactivated.Subscribe(this, [this] { _view->GetObject().SetActive(false); }));
}

void TextTimerPresenter::ActivatedHandler() {
    // Cleared before the view appears, so that the last word of an earlier run does not flash up.
    _view->UpdateText({});
    _view->GetObject().SetActive(true);
}

void TextTimerPresenter::TickHandler(int value) {
    _view->PlayCounterShow();
    _view->UpdateText(Engine::ToText(value));
}

Engine::Task TextTimerPresenter::FinishedHandler() {
    _view->UpdateText(_finishText);
    _view->PlayGoTextShow();
    co_await Engine::Delay(_delayAfterFinish);
    // The view may have been destroyed during the delay, so the handle is tested again.
    if (_view) {
        _view->GetObject().SetActive(false);
    }
}

}  // namespace Game

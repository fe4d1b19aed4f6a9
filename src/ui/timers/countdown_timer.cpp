/*
 * Counts down once a second, sending each count as formatted text to an optional view. Activate
 * resets the colour, replaces the token of the countdown before it, and starts the loop; the loop
 * changes the colour and starts the tick sound at the near-finish count, and raises OnFinished at
 * the end. Cancelling the token ends the loop at its delay, so OnFinished is not raised.
 */
#include "ui/timers/countdown_timer.h"

#include "ui/timers/countdown_timer_view.h"

namespace Game {

void CountdownTimer::Describe(Engine::Fields& fields) {
    fields("time", _time);
    fields("nearFinishValue", _nearFinishValue);
    fields("defaultColor", _defaultColor);
    fields("nearFinishColor", _nearFinishColor);
    fields("isTickSound", _isTickSound);
}

void CountdownTimer::Construct(AudioController& audioController) {
    _audioController = audioController;
}

void CountdownTimer::SetView(CountdownTimerView& view) {
    _view = view;
}

void CountdownTimer::Activate(TimeFormat timeFormat) {
    Activate(_time, std::move(timeFormat));
}

void CountdownTimer::Activate(int duration, TimeFormat timeFormat) {
    // A restart may come after the near-finish change, so the default colour has to be put back
    // first.
    ShowColor(_defaultColor);
    CountDown(duration, std::move(timeFormat), _timerTokenSource.Restart());
}

Engine::Task CountdownTimer::CountDown(int duration, TimeFormat timeFormat,
                                       Engine::CancellationToken token) {
    // With a duration of 5 and a near-finish value of 2, it shows 4, 3, 2, 1, 0. The colour
    // changes after two seconds, and OnFinished follows three seconds later.
    for (int current = duration - 1; current >= 0; --current) {
        if (current == _nearFinishValue) {
            ShowColor(_nearFinishColor);
            PlaySound(true);
        }
        if (_view) {
            _view->UpdateText(timeFormat(current));
        }
        co_await Engine::Delay(1.0f, token);
    }
    OnFinished();
    PlaySound(false);
}

void CountdownTimer::ShowColor(Color color) const {
    if (_view) {
        _view->UpdateColor(color);
    }
}

void CountdownTimer::PlaySound(bool isStart) const {
    // Checked first, so a timer without tick sound does not touch the audio controller.
    if (_isTickSound) {
        _audioController->PlayTimerSound(isStart);
    }
}

}  // namespace Game

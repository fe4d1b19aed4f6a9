/*
 * Raises a signal for each tick of a countdown and one when it ends. Activate cancels the
 * countdown before it, announces the new one, and then starts the loop.
 */
#include "ui/timers/timer.h"

namespace Game {

void Timer::Describe(Engine::Fields& fields) {
    fields("tickDuration", _tickDuration);
    fields("timeToStart", _timeToStart);
}

void Timer::Activate() {
    Deactivate();
    Activated(_timeToStart);
    CountDown(_timerTokenSource.Token());
}

Engine::Task Timer::CountDown(Engine::CancellationToken token) {
    // With 3 ticks of 1 s, Tick carries 3, 2 and 1, and Finished comes after 3 s. With 0 there is
    // no tick and Finished follows directly.
    for (int ticks = _timeToStart; ticks > 0; --ticks) {
        Tick(ticks);
        co_await Engine::Delay(_tickDuration, token);
    }
    Finished();
}

}  // namespace Game

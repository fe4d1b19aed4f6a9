/*
 * Shows a pooled counter and raises OnFinished when its wait is over.
 */
#include "ui/counters/counter.h"

#include "engine/animation/animator.h"
#include "ui/counters/counter_view.h"

namespace Game {

void Counter::Describe(Engine::Fields& fields) {
    PoolObject::Describe(fields);
    fields.Required("view", _view);
}

void Counter::Show() {
    GetObject().SetActive(true);
    _view->Show();
    // The wait is as long as the animator's current state, read after the object and view are
    // switched on. Restarting the source gives each Show its own token.
    WaitFinish(GetObject().RequireComponent<Engine::Animator>().CurrentState().length,
               _waitFinishTokenSource.Restart());
}

Engine::Task Counter::WaitFinish(float seconds, Engine::CancellationToken token) {
    co_await Engine::Delay(seconds, token);
    OnFinished(*this);
}

void CounterPresenter::Describe(Engine::Fields& fields) {
    fields("animate", _animate);
    fields("view", _view);
    fields("eventChannel", _eventChannel);
}

}  // namespace Game

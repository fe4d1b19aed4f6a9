#pragma once

#include "engine/scene/scene_object.h"
#include "ui/framework/activatable.h"

namespace Game {

/// Counts ticks down to 1, and finishes a tick later.
class Timer final : public Engine::Component, public IActivatable {
public:
    void Describe(Engine::Fields& fields) override;

    /// Starts afresh.
    void Activate() override;
    /// Stops it without a word.
    void Deactivate() override { _timerTokenSource.Cancel(); }

    Engine::Signal<int> Activated;
    Engine::Signal<int> Tick;
    Engine::Signal<> Finished;
    Engine::Signal<> Deactivated;  ///< For whoever stops it to raise; the timer never does.

private:
    Engine::Task CountDown(Engine::CancellationToken token);

    float _tickDuration = 1.0f;  ///< Seconds.
    int _timeToStart = 0;        ///< Ticks.
    Engine::CancellationSource _timerTokenSource;
};

}  // namespace Game

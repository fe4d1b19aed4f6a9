#pragma once

#include "engine/scene/asset.h"
#include "foundation/scene_pool/pool_object.h"

namespace Game {

class CounterView;

/// A pooled counter that tells when its animation has played once.
class Counter final : public PoolObject {
public:
    void Describe(Engine::Fields& fields) override;

    /// Starts the wait afresh.
    void Show();
    void Hide() { GetObject().SetActive(false); }

    Engine::Signal<Counter&> OnFinished;

private:
    Engine::Task WaitFinish(float seconds, Engine::CancellationToken token);

    Engine::Handle<CounterView> _view;
    Engine::CancellationSource _waitFinishTokenSource;
};

class CounterEventChannel final : public Engine::Config {
public:
    void CallValueChanged(int value) { ValueChanged(value); }

    Engine::Signal<int> ValueChanged;
};

/// Ties a counter's view to its channel in content. The view has no number, so none is shown.
class CounterPresenter final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void UpdateView(int /*count*/) {}

private:
    bool _animate = false;
    Engine::Handle<CounterView> _view;
    Engine::Asset<CounterEventChannel> _eventChannel;
};

}  // namespace Game

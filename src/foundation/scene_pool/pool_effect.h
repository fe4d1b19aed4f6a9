#pragma once

#include "foundation/scene_pool/pool_object.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

/// A particle effect that goes back to the pool when its duration is over.
class PoolEffect : public PoolObject {
public:
    void Describe(Engine::Fields& fields) override;
    void OnPop() override;

    /// Activates it and plays it from the start, with a fresh wait.
    void Show();
    /// Pushes it now.
    void Hide();
    /// Plays from the start and stops the wait.
    void Restart();
    void StartHideWaiter();
    void StopHideWaiter() { _waiter.Cancel(); }
    void UpdateColor(Rgba32 color);

private:
    Engine::ParticleSystem& Particles();
    Engine::Task PushWhenFinished();

    Engine::Handle<Engine::ParticleSystem> _particleSystem;  ///< By default, the first one found.
    bool _hideAfterFinish = true;
    Engine::Task _waiter;
};

}  // namespace Game

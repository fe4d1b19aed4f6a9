#pragma once

#include "foundation/scene_pool/pool_object.h"

namespace Engine {
class Animator;
}

namespace Game {

/// An animated object that goes back to the pool when its first state has played once.
class PoolAnimation : public PoolObject {
public:
    void Describe(Engine::Fields& fields) override;
    void OnPop() override;

    /// Activates it and starts the wait.
    void Show();
    /// Pushes it now.
    void Hide();
    void StopHideWaiter() { StopAllRoutines(); }

private:
    Engine::Task PushWhenPlayed();

    Engine::Handle<Engine::Animator> _animator;
};

}  // namespace Game

/*
 * Starts a wait on each pop and pushes the object back after the length of the animator's current
 * state, read one frame later. Hide cancels the wait first, so that it doesn't push the object
 * again.
 */
#include "foundation/scene_pool/pool_animation.h"

#include "engine/animation/animator.h"

namespace Game {

void PoolAnimation::Describe(Engine::Fields& fields) {
    PoolObject::Describe(fields);
    fields.Required("animator", _animator);
}

void PoolAnimation::OnPop() {
    PoolObject::OnPop();
    StartRoutine(PushWhenPlayed());
}

void PoolAnimation::Show() {
    LeavePool();
    OnPop();
}

void PoolAnimation::Hide() {
    StopHideWaiter();
    Push();
}

Engine::Task PoolAnimation::PushWhenPlayed() {
    co_await Engine::NextFrame();  // The animator has entered its state by then.
    co_await Engine::Delay(_animator->CurrentState().length);
    Push();
}

}  // namespace Game

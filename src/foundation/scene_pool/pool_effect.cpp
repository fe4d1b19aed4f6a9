/*
 * Plays a particle effect and, if set to hide after finishing, pushes the object back once the
 * particle system's duration has passed. One waiter is kept at a time: starting a new one cancels
 * the old, so a repeated Show waits for the full duration again.
 */
#include "foundation/scene_pool/pool_effect.h"

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "foundation/utilities/guards.h"

namespace Game {

void PoolEffect::Describe(Engine::Fields& fields) {
    PoolObject::Describe(fields);
    fields("particleSystem", _particleSystem);
    fields("hideAfterFinish", _hideAfterFinish);
}

void PoolEffect::OnPop() {
    PoolObject::OnPop();
    if (_hideAfterFinish) {
        StartHideWaiter();
    }
}

void PoolEffect::Show() {
    LeavePool();
    GetObject().SetActive(true);
    Restart();
    // Has to come after Restart, which ends by cancelling the wait.
    if (_hideAfterFinish) {
        StartHideWaiter();
    }
}

void PoolEffect::Hide() {
    Engine::Log::Info("HIDE");
    StopHideWaiter();
    Push();
}

void PoolEffect::Restart() {
    Particles().SetTime(0.0f);
    Particles().Play();
    StopHideWaiter();
}

void PoolEffect::StartHideWaiter() {
    StopHideWaiter();
    _waiter = StartRoutine(PushWhenFinished());
}

void PoolEffect::UpdateColor(Rgba32 color) {
    Particles().SetStartColor(color.ToColor());
}

Engine::ParticleSystem& PoolEffect::Particles() {
    // Looked up on first use, inactive children included, and again if the one held has been
    // destroyed.
    if (!_particleSystem) {
        _particleSystem = ThrowIfNull(
            GetComponentInChildren<Engine::ParticleSystem>(Engine::Search::IncludeInactive));
    }
    return *_particleSystem;
}

Engine::Task PoolEffect::PushWhenFinished() {
    co_await Engine::Delay(Particles().Duration());
    Push();
}

}  // namespace Game

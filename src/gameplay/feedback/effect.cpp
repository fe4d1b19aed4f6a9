/*
 * Effect switches its object on, restarts its particles and can schedule its own Hide, while
 * CompleteEffect just places its object above a target and shows it. The pending hide lives in
 * `_hideDelayTween`.
 */
#include "gameplay/feedback/effect.h"

#include "engine/render/particle_system.h"

namespace Game {

void Effect::Describe(Engine::Fields& fields) {
    fields("hideAfterFinish", _hideAfterFinish);
    fields("hideByParticleDelay", _hideByParticleDelay);
    fields("hideDelay", _hideDelay);
    fields("particleSystem", _particleSystem);
}

void Effect::Show() {
    GetObject().SetActive(true);
    if (!_particleSystem) {
        _particleSystem = GetComponentInChildren<Engine::ParticleSystem>();
    }
    if (_particleSystem) {
        _particleSystem->SetTime(0.0f);
        _particleSystem->Play();
    }
    // Showing again starts the wait anew; the old call would otherwise hide the effect too early.
    _hideDelayTween.Kill();
    if (_hideAfterFinish) {
        // Without a particle system the wait falls back to `_hideDelay`, even if
        // `_hideByParticleDelay` is set.
        const float delay =
            _hideByParticleDelay && _particleSystem ? _particleSystem->Duration() : _hideDelay;
        _hideDelayTween = Engine::DelayedCall(*this, delay, [this] { Hide(); });
    }
}

void Effect::Hide() {
    _hideDelayTween.Kill();
    GetObject().SetActive(false);
}

void CompleteEffect::Show(const Engine::Transform& target) {
    GetTransform().SetPosition(target.Position() + Vec3::Up * _offsetY);
    GetObject().SetActive(true);
}

}  // namespace Game

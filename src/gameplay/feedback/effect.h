#pragma once

#include "engine/core/tween.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

/// An effect that stays in its place and is switched on and off with its object.
class Effect final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Plays from the start.
    void Show();
    void Hide();

    void OnDisable() override { _hideDelayTween.Kill(); }

private:
    bool _hideAfterFinish = false;
    bool _hideByParticleDelay = false;  ///< After one round of its particles, not `_hideDelay`.
    float _hideDelay = 0.0f;            ///< Unscaled seconds.
    Engine::Handle<Engine::ParticleSystem> _particleSystem;  ///< By default the first, if any.
    Engine::Tween _hideDelayTween;
};

/// An object that appears over a target.
class CompleteEffect final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("offsetY", _offsetY); }

    void Show(const Engine::Transform& target);
    void Hide() { GetObject().SetActive(false); }

private:
    float _offsetY = 0.0f;
};

}  // namespace Game

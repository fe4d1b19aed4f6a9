/*
 * Declares a backdrop whose Show hands the running fade to the caller.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/core/tween.h"

namespace Game {

/// A backdrop that fades in.
class FadeBackground final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Tween Show();
    // Takes effect at once and leaves the object active, unlike switching the object off.
    void HideByAlpha() { _background->SetAlpha(0.0f); }

private:
    float _fadeDuration = 0.0f;  ///< Seconds.
    float _targetValue = 1.0f;
    Engine::Curve _easing = Engine::Ease::OutQuad;
    Engine::Handle<Engine::Image> _background;
};

}  // namespace Game

/*
 * Activates the backdrop and returns the tween that fades its image to the target alpha.
 */
#include "ui/controls/fade_background.h"

#include "engine/scene/tweens.h"

namespace Game {

void FadeBackground::Describe(Engine::Fields& fields) {
    fields("fadeDuration", _fadeDuration);
    fields("targetValue", _targetValue);
    fields("easing", _easing);
    fields.Required("background", _background);
}

Engine::Tween FadeBackground::Show() {
    GetObject().SetActive(true);
    // Makes a repeated Show start from transparent again, not from the alpha reached before.
    HideByAlpha();
    return Engine::Tweens::Fade(*_background, _targetValue, _fadeDuration).SetEase(_easing);
}

}  // namespace Game

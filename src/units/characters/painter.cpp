/*
 * Recolours the materials of the paired renderers, at once, by a routine that runs over frames or
 * by tweens, and switches the renderers on and off. `Actions` offers the parameterless operations
 * under string names. `PaintSmooth` and `Reset` both read the default colours, so if these come
 * from the renderers, `Initialize` must run before the first recolouring.
 */
#include "units/characters/painter.h"

#include "engine/core/time.h"
#include "engine/core/tween.h"

namespace Game {

void RenderColorPair::Describe(Engine::Fields& fields) {
    fields.Required("renderer", renderer);
    fields("defaultColor", defaultColor);
}

void Painter::Describe(Engine::Fields& fields) {
    fields("smoothPaintDuration", _smoothPaintDuration);
    fields("pickDefaultColorFromRenderer", _pickDefaultColorFromRenderer);
    fields("deadColor", _deadColor);
    fields("pairs", _pairs);
}

IActionTarget::ActionTable Painter::Actions() {
    return {{"Initialize", [this] { Initialize(); }},
            {"PaintSmooth", [this] { PaintSmooth(); }},
            {"PaintSmoothTween", [this] { PaintSmoothTween(); }},
            {"Reset", [this] { Reset(); }},
            {"EnableRenderer", [this] { EnableRenderer(); }},
            {"DisableRenderer", [this] { DisableRenderer(); }}};
}

void Painter::Initialize() {
    if (_pickDefaultColorFromRenderer) {
        for (RenderColorPair& pair : _pairs) {
            // A second call takes whatever colour is showing then, a painted one included, as the
            // new default.
            pair.defaultColor = Rgba32::From(pair.GetColor());
        }
    }
}

Engine::Task Painter::PaintWaiter() {
    for (float t = 0.0f; t < 1.0f;) {
        // With 0.5 s and frames of 0.125 s, `t` goes 0.25, 0.5, 0.75, 1 and the loop ends after
        // four passes. A duration of zero avoids the division and paints the dead colour in the
        // first pass.
        t += _smoothPaintDuration > 0.0f ? Engine::Time::Delta() / _smoothPaintDuration : 1.0f;
        for (const RenderColorPair& pair : _pairs) {
            // Blending starts from the stored default, so the first pass replaces the present
            // colour, along with an alpha set by `SetOpacity`.
            const Color color = Engine::Lerp(pair.defaultColor.ToColor(), _deadColor.ToColor(), t);
            pair.SetColor(Rgba32::From(color).ToColor());
        }
        co_await Engine::NextFrame();
    }
}

void Painter::PaintSmoothTween() {
    for (const RenderColorPair& pair : _pairs) {
        // The lambda copies `pair` because it runs after this loop has ended.
        Engine::TweenValue(*pair.renderer, pair.GetColor(), _deadColor.ToColor(),
                           _smoothPaintDuration, [pair](Color color) { pair.SetColor(color); });
    }
}

void Painter::Reset() {
    for (const RenderColorPair& pair : _pairs) {
        pair.SetColor(pair.defaultColor.ToColor());
    }
}

void Painter::SetOpacity(float value) {
    for (const RenderColorPair& pair : _pairs) {
        pair.SetColor(pair.GetColor().WithAlpha(value));
    }
}

void Painter::SetRenderersEnabled(bool isEnabled) {
    for (const RenderColorPair& pair : _pairs) {
        pair.renderer->SetEnabled(isEnabled);
    }
}

}  // namespace Game

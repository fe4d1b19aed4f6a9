#include "units/footprints/footprint.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace Game {

void Footprint::Initialize(Rgba32 color) {
    if (!_renderer) {
        _renderer = GetComponentInChildren<Engine::Renderer>(Engine::Search::IncludeInactive);
    }
    _fade.Cancel();
    _fade = Fade(color.ToColor());
}

Engine::Task Footprint::Fade(Color color) {
    SetColor(color);
    const float halfLife = _hideDelay * 0.5f;
    co_await Engine::Delay(halfLife);
    for (float left = halfLife; left > 0.0f;) {
        left -= Engine::Time::Delta();
        SetColor(color.WithAlpha(color.a * Engine::Clamp01(left / halfLife)));
        co_await Engine::NextFrame();
    }
    OnHidden();
}

void Footprint::SetColor(Color color) {
    _renderer->Properties().SetColor(Engine::MaterialProperty::BaseColor, color);
}

}  // namespace Game

#include "units/footprints/footprint.h"

#include <algorithm>
#include <utility>

#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace Game {
namespace {

/// A wait of a whole number of frames must not miss by the rounding of their summed lengths.
constexpr double Tolerance = 1e-5;

}  // namespace

void Footprint::Initialize(Rgba32 color) {
    if (!_renderer) {
        _renderer = GetComponentInChildren<Engine::Renderer>(Engine::Search::IncludeInactive);
    }
    _color = color.ToColor();
    _stage = Stage::Showing;
    _shownFrame = Engine::Time::FrameCount();
    _fadeFrom =
        Engine::Use<Engine::Clock>().game + double(std::max(_hideDelay * 0.5f, 0.0f)) - Tolerance;
    SetColor(_color);
    if (!std::exchange(_isFading, true)) {
        _fader->Add(*this);
    }
}

bool Footprint::Step(std::int64_t frame, double now, float deltaTime) {
    if (_stage == Stage::Showing) {
        if (frame <= _shownFrame || now < _fadeFrom) {
            return true;
        }
        _stage = Stage::Fading;
        _left = _hideDelay * 0.5f;
    }
    if (_stage != Stage::Fading) {
        return false;
    }
    // The alpha reaches zero one frame before the footprint goes.
    if (_left > 0.0f) {
        _left -= deltaTime;
        SetColor(_color.WithAlpha(_color.a * Engine::Clamp01(_left / (_hideDelay * 0.5f))));
        return true;
    }
    _stage = Stage::Idle;
    OnHidden();
    return _stage != Stage::Idle;  // A handler may have put it down again.
}

void Footprint::SetColor(Color color) {
    _renderer->Properties().SetColor(Engine::MaterialProperty::BaseColor, color);
}

}  // namespace Game

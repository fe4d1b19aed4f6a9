/*
 * Limits an element's anchored position to a rectangle or a circle around zero by shortening the
 * whole offset, so that its direction is kept.
 */
#include "ui/anchoring/anchored_position_clamp.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/screen.h"

namespace Game {

namespace {

/// The share of `offset` that fits within `extent`.
float ShareWithin(float offset, float extent) {
    // Padding larger than the screen gives extent 0 and thus share 0; an offset of 0 still yields
    // 1, without a division by zero.
    extent = std::max(extent, 0.0f);
    return std::abs(offset) > extent ? extent / std::abs(offset) : 1.0f;
}

}  // namespace

void BoundsAnchoredPositionClamp::Describe(Engine::Fields& fields) {
    fields("padding", _padding);
    fields("liveBoundsUpdate", _liveBoundsUpdate);
}

void BoundsAnchoredPositionClamp::Initialize(Engine::RectTransform& canvas) {
    _canvas = canvas;
    const float scale = canvas.GetTransform().LocalScale().x;
    // Half the padded screen in canvas units: width 1920, padding 120 and scale 1.5 give 1800 /
    // 1.5 * 0.5 = 600.
    _extents = (Engine::Screen::Get().Size() - _padding) / scale * 0.5f;
}

Vec2 BoundsAnchoredPositionClamp::Clamp(const Engine::RectTransform& element) {
    if (_liveBoundsUpdate && _canvas) {
        Initialize(*_canvas);
    }
    const Vec2 position = element.AnchoredPosition();
    // The tighter axis scales both: (300, 100) within extents (200, 200) has shares 0.667 and 1,
    // which gives about (200, 66.7).
    return position *
           std::min(ShareWithin(position.x, _extents.x), ShareWithin(position.y, _extents.y));
}

void RadiusAnchoredPositionClamp::Initialize(Engine::RectTransform& canvas) {
    _scale = canvas.GetTransform().LocalScale().x;
}

Vec2 RadiusAnchoredPositionClamp::Clamp(const Engine::RectTransform& element) {
    return Engine::ClampLength(element.AnchoredPosition(), _radius * _scale);
}

}  // namespace Game

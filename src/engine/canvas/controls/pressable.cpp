/*
 * Answers a press by shrinking and darkening the control, and passes clicks on to the derived
 * class. Down, up and exit only set `_isHeld`; `Update` moves `_depth` after it, and `Affect`
 * turns the depth into zoom and tint. A click is checked afresh, since interaction may have been
 * switched off after the press.
 */
#include "engine/canvas/controls/pressable.h"

#include "engine/canvas/canvas_group.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr float PressSeconds = 0.06f;
constexpr float PressedBrightness = 0.88f;

}  // namespace

void Pressable::Describe(Fields& fields) {
    fields("interactable", _interactable);
    fields("pressedScale", _pressedScale);
}

bool Pressable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetObject());
}

void Pressable::OnPointerClick(const PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        Clicked();
    }
}

void Pressable::Update() {
    // A full press takes 0.06 seconds, so a frame of 0.03 seconds moves the depth by 0.5.
    _depth = MoveTowards(_depth, _isHeld ? 1.0f : 0.0f, Time::UnscaledDelta() / PressSeconds);
}

void Pressable::OnDisable() {
    _isHeld = false;
    _depth = 0.0f;
}

void Pressable::Affect(CanvasState& state) const {
    state.isGrey |= !_interactable;
    // A control that keeps its size, such as a backdrop, keeps its brightness too.
    if (_depth <= 0.0f || _pressedScale == 1.0f) {
        return;
    }
    const float scale = Lerp(1.0f, _pressedScale, _depth);
    const float brightness = Lerp(1.0f, PressedBrightness, _depth);
    // Added while `zoom` still has its old value, this keeps the centre in place: for a centre at
    // 100, a zoom of 1 and a scale of 0.93 the shift grows by 7, and 93 + 7 is 100 again.
    state.shift += GetRectTransform().ScreenRect().Center() * (state.zoom * (1.0f - scale));
    state.zoom *= scale;
    state.tint = state.tint * Color{brightness, brightness, brightness};
}

}  // namespace Engine

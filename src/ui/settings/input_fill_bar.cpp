/*
 * Turns a tap or drag into a fill amount, moves the optional knob to the end of the fill, and
 * reports the result. Pointer input goes through SetValue as well, so the bar looks the same
 * whether the player or code set it.
 */
#include "ui/settings/input_fill_bar.h"

namespace Game {

void InputFillBar::Describe(Engine::Fields& fields) {
    fields.Required("fillImage", _fillImage);
    fields("knob", _knob);
}

void InputFillBar::SetValue(float value) {
    _fillImage->SetFillAmount(value);
    if (_knob) {
        // Reads the amount back from the image, so the knob follows what the image holds and not
        // the raw argument.
        const Vec2 end{_fillImage->FillAmount(), 0.5f};
        const Vec2 offset = _knob->AnchoredPosition();
        _knob->SetAnchors(end, end);
        // Written back so that the knob keeps its own offset from the new anchor point.
        _knob->SetAnchoredPosition(offset);
    }
}

void InputFillBar::FollowPointer(const Engine::PointerEvent& event) {
    const Engine::RectTransform& fill = Engine::RectTransform::Of(_fillImage->GetObject());
    const float width = fill.Size().x;
    // Measured from the left edge, so the pivot does not matter. With a rect from -100 to 100, a
    // pointer at local x 50 gives 150, and 150 / 200 sets the value to 0.75.
    const float fromLeft = fill.ScreenToLocal(event.position).x - fill.LocalRect().min.x;
    // A bar without width would divide by zero, so it counts as 0.
    SetValue(width > 0.0f ? fromLeft / width : 0.0f);
    if (_valueChangedCallback) {
        _valueChangedCallback(_fillImage->FillAmount());
    }
}

}  // namespace Game

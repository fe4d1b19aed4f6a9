/*
 * Shows a countdown's text and, if set to animate, makes the label jump to a larger size and
 * shrink back on each update.
 */
#include "ui/timers/countdown_timer_view.h"

#include "engine/scene/tweens.h"

namespace Game {

void CountdownTimerView::Describe(Engine::Fields& fields) {
    fields.Required("valueText", _valueText);
    fields("animate", _animate);
    fields("maxScale", _maxScale);
    fields("scaleDuration", _scaleDuration);
    fields("scaleEase", _scaleEase);
}

void CountdownTimerView::UpdateText(std::string value) {
    _valueText->SetText(std::move(value));
    if (_animate) {
        Engine::Transform& label = _valueText->GetTransform();
        // The previous tween may still be running if it lasts longer than the time between
        // updates, and it would fight the new one over the scale.
        _punch.Kill();
        label.SetLocalScale(Vec3::One * _maxScale);
        // Ends at 1, the label's normal size. With a maximum of 1.5, each new count jumps to 1.5
        // and eases down from there.
        _punch = Engine::Tweens::Scale(label, 1.0f, _scaleDuration).SetEase(_scaleEase);
    }
}

}  // namespace Game

/*
 * Flips the switch on a click, tells the listeners and slides the handle to its new end. The state
 * changes at once, while position and colours follow through Animate, which the tween drives and
 * Awake calls once to match the initial state.
 */
#include "ui/controls/toggle_switch.h"

#include <cmath>

namespace Game {

void ToggleColors::Describe(Engine::Fields& fields) {
    fields("background", Background);
    fields("handle", Handle);
}

void ToggleSwitch::Describe(Engine::Fields& fields) {
    fields("isOn", _isOn);
    fields("duration", _duration);
    fields("handleMoveBounds", _handleMoveBounds);
    fields("onColors", _onColors);
    fields("offColors", _offColors);
    fields.Required("backgroundImage", _backgroundImage);
    fields.Required("handleImage", _handleImage);
}

void ToggleSwitch::AddListener(Engine::Owner& owner, std::function<void(bool)> callback) {
    _onValueChanged.Subscribe(&owner, std::move(callback));
}

void ToggleSwitch::OnPointerClick(const Engine::PointerEvent&) {
    _isOn = !_isOn;
    // Listeners run before the slide starts, and IsOn already gives them the new value.
    _onValueChanged(_isOn);

    const float target = _isOn ? 1.0f : 0.0f;
    // Scales with the way left: turned on again at 0.4, the handle needs 0.6 * 0.15 = 0.09
    // seconds.
    const float seconds = std::abs(target - _currentAnimationTime) * _duration;
    // Two tweens would otherwise both write the same handle and colours.
    _animation.Kill();
    _animation = Engine::TweenValue(*this, _currentAnimationTime, target, seconds,
                                    [this](float time) { Animate(time); });
}

void ToggleSwitch::Animate(float time) {
    _currentAnimationTime = time;
    Engine::Transform& handle = _handleImage->GetTransform();
    Vec3 position = handle.LocalPosition();
    position.x = Range::Lerp(_handleMoveBounds, time);
    handle.SetLocalPosition(position);
    _handleImage->SetColor(Engine::Lerp(_offColors.Handle, _onColors.Handle, time));
    _backgroundImage->SetColor(Engine::Lerp(_offColors.Background, _onColors.Background, time));
}

}  // namespace Game

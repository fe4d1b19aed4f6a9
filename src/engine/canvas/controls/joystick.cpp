/*
 * Turns one finger's position into axes and places the base and the knob to match. A press stores
 * the pointer's id, and other pointers are ignored until that one lets go. The axes change in
 * `SetAxes` alone, which moves the knob with them.
 */
#include "engine/canvas/controls/joystick.h"

namespace Engine {

void Joystick::Describe(Fields& fields) {
    fields.Required("base", _base);
    fields("knob", _knob);
    fields("radius", _radius);
    fields("floating", _floating);
    if (_radius <= 0.0f) {
        throw DataError("must be above zero").Within("radius");
    }
}

Vec2 Joystick::ScreenPointOf(Vec2 axes) const {
    const Vec2 local = _base->LocalRect().Center() + axes * _radius;
    return _base->GetTransform().TransformPoint({local.x, local.y, 0.0f}).XY();
}

void Joystick::Release() {
    if (IsHeld()) {
        // The id goes first, because `UpdatePositioning` does nothing while the stick is held.
        _pointerId.reset();
        UpdatePositioning();
        OnUp();
    }
}

void Joystick::UpdatePositioning() {
    if (!IsHeld()) {
        // Until `Awake` has stored a resting place, the base stays where it is.
        _base->SetAnchoredPosition(_restingPlace.value_or(_base->AnchoredPosition()));
        SetAxes(Vec2::Zero);
    }
}

void Joystick::Awake() {
    _restingPlace = _base->AnchoredPosition();
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (IsHeld()) {
        return;
    }
    _pointerId = event.pointerId;
    if (_floating) {
        // The base's centre moves under the finger, so the axes stay zero until it is dragged.
        const Vec2 jump = event.position - ScreenPointOf(Vec2::Zero);
        Transform& base = _base->GetTransform();
        base.SetPosition(base.Position() + Vec3{jump.x, jump.y, 0.0f});
    } else {
        OnDrag(event);
    }
    OnDown();
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId == _pointerId) {
        Release();
    }
}

void Joystick::OnDrag(const PointerEvent& event) {
    const Vec2 offset = _base->ScreenToLocal(event.position) - _base->LocalRect().Center();
    if (event.pointerId == _pointerId && std::isfinite(offset.x)) {
        // With a radius of 80, an offset of (40, 0) gives (0.5, 0), and (0, 160) is cut to (0, 1).
        SetAxes(ClampLength(offset / _radius, 1.0f));
    }
}

void Joystick::SetAxes(Vec2 axes) {
    _axes = axes;
    if (_knob) {
        _knob->SetAnchoredPosition(axes * _radius);
    }
}

}  // namespace Engine

/*
 * Moves the content by writing its anchored position, from `OnDrag` while a finger holds it and
 * from `Coast` otherwise. `LateUpdate` measures the speed during a drag, and `Coast` goes on with
 * that speed once `OnEndDrag` has let go. Both ways of moving rely on `Overshoot`, which compares
 * a position with `Limits`. The limits are worked out anew at each use, so the content and its
 * window may change size.
 */
#include "engine/canvas/controls/scroll_area.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr float RubberBand = 0.4f;       ///< The share of a pull beyond the end that is followed.
constexpr float SpringRate = 12.0f;      ///< How fast an overshoot decays, per second.
constexpr float VelocityRate = 20.0f;    ///< How fast the measured speed follows the finger.
constexpr float SlowestCoasting = 1.0f;  ///< Canvas units a second.

}  // namespace

void ScrollArea::Describe(Fields& fields) {
    fields.Required("content", _content);
    fields("horizontal", _horizontal);
    fields("vertical", _vertical);
    fields("ends", _ends);
    fields("decelerationRate", _decelerationRate);
}

Vec2 ScrollArea::NormalizedPosition() const {
    const Rect limits = Limits();
    const Vec2 position = _content->AnchoredPosition();
    // The limits are swapped because content moves left to show its right end: with limits from
    // -200 to 0, a position of -50 gives 0.25.
    return {InverseLerp(limits.max.x, limits.min.x, position.x),
            InverseLerp(limits.max.y, limits.min.y, position.y)};
}

void ScrollArea::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!IsDragging()) {
        Coast(seconds);
    } else if (seconds > 0.0f) {
        const Vec2 measured = (_content->AnchoredPosition() - _lastPosition) / seconds;
        // A frame of 0.01 seconds takes over a fifth of the measured speed, which evens out a
        // jerky finger.
        _velocity = Lerp(_velocity, measured, seconds * VelocityRate);
    }
    const Vec2 position = _content->AnchoredPosition();
    if (std::exchange(_lastPosition, position) != position) {
        OnValueChanged(NormalizedPosition());
    }
}

void ScrollArea::OnDisable() {
    _pointerId.reset();
    StopMovement();
}

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
    // Taken from before this event's movement, so that the content can follow that movement as
    // well.
    const Vec2 finger = Viewport().ScreenToLocal(event.position - event.delta);
    if (!IsDragging() && std::isfinite(finger.x)) {
        _pointerId = event.pointerId;
        _lastPosition = _content->AnchoredPosition();
        // On an axis that does not scroll the finger counts as zero, so the offset is the
        // content's own position and a drag keeps it there.
        _grabOffset = _lastPosition - finger * ScrollingAxes();
    }
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    const Vec2 finger = Viewport().ScreenToLocal(event.position);
    if (event.pointerId == _pointerId && std::isfinite(finger.x)) {
        const Vec2 pulled = _grabOffset + finger * ScrollingAxes();
        const float followed = _ends == ScrollEnds::Elastic ? RubberBand : 0.0f;
        // Elastic content pulled 100 units too far goes 40 beyond the end; clamped content stops
        // at it.
        _content->SetAnchoredPosition(pulled - Overshoot(pulled) * (1.0f - followed));
    }
}

void ScrollArea::OnEndDrag(const PointerEvent& event) {
    if (event.pointerId == _pointerId) {
        _pointerId.reset();
    }
}

RectTransform& ScrollArea::Viewport() const {
    const Transform* parent = _content->GetTransform().Parent();
    return parent ? RectTransform::Of(parent->GetObject()) : GetRectTransform();
}

Rect ScrollArea::Limits() const {
    const Rect window = Viewport().LocalRect();
    const Rect content = _content->LocalRect();
    const Vec2 anchor =
        _content->GetTransform().LocalPosition().XY() - _content->AnchoredPosition();
    // With a window from 0 to 100, content from 0 to 300 and an anchor at 0, the position may run
    // from -200 to 0.
    Rect limits{window.max - content.max - anchor, window.min - content.min - anchor};
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        // Content that is smaller than its window stays at the side where its pivot is.
        if (limits.min.*axis > limits.max.*axis) {
            // Content from 0 to 60 in a window from 0 to 100 gives 40 and 0, the wrong way round;
            // a pivot of 0 makes both 0.
            limits.min.*axis = limits.max.*axis = Lerp(limits.max.*axis, limits.min.*axis,
                                                       _content->Pivot().*axis);
        }
    }
    return limits;
}

Vec2 ScrollArea::Overshoot(Vec2 position) const {
    if (_ends == ScrollEnds::Unrestricted) {
        return {};
    }
    const Rect limits = Limits();
    const Vec2 allowed{Clamp(position.x, limits.min.x, limits.max.x),
                       Clamp(position.y, limits.min.y, limits.max.y)};
    return (position - allowed) * ScrollingAxes();
}

void ScrollArea::Coast(float seconds) {
    // The power makes the loss independent of the frame rate: at a rate of 0.135, a speed of 1000
    // is 135 after a second, however many frames that took.
    _velocity *= std::pow(_decelerationRate, seconds);
    if (_velocity.Length() < SlowestCoasting) {
        StopMovement();
    }
    const Vec2 position = _content->AnchoredPosition() + _velocity * ScrollingAxes() * seconds;
    const Vec2 overshoot = Overshoot(position);
    const bool springs = _ends == ScrollEnds::Elastic && overshoot.Length() > 0.1f;
    const float kept = springs ? std::exp(-SpringRate * seconds) : 0.0f;
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        if (overshoot.*axis != 0.0f) {
            // Beyond the end the speed fades faster than the overshoot; without a spring it drops
            // to zero at once.
            _velocity.*axis *= kept * kept;
        }
    }
    // Content at rest within its limits is not written to, which leaves it free for others to
    // move.
    if (_velocity != Vec2::Zero || overshoot != Vec2::Zero) {
        _content->SetAnchoredPosition(position - overshoot * (1.0f - kept));
    }
}

}  // namespace Engine

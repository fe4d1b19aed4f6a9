// What a component derives from in order to be touched. A touch goes to the topmost graphic under
// the finger, and from there up the hierarchy to the first object with an enabled handler of the
// kind; all such handlers on that object are called.
//
// Every down is followed by one up. A press that is broken off gets an exit before its up, and no
// click: that is when something above takes the finger for a drag, the control is hidden, or the
// game loses the foreground.
#pragma once

#include "engine/core/math.h"

namespace Engine {

/// In pixels from the bottom left of the screen.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  ///< Since the last drag event; for the first, since the press.
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the pressed object, wherever the finger is by then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// The finger has left the object that it pressed.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// The finger was lifted over the object that it pressed. Comes after the up.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Canvas units that the finger must travel before it drags.
    virtual float DragThreshold() const { return 10.0f; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace Engine

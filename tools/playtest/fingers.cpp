/*
 * Turns gestures into pointer events on the shared input and steps the session, so that the game
 * gets frames in which to react. Taps and drags run to their end before they return. The stick
 * stays pressed between calls, and its handle tells whether the next call may go on or must press
 * again. Looking uses a remembered point and leaves the stepping to the caller.
 */
#include "playtest/fingers.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/joystick.h"
#include "engine/input/input.h"
#include "playtest/controls.h"
#include "playtest/session.h"

namespace Playtest {
namespace {

using namespace Engine;

enum Finger { TapFinger, StickFinger, LookFinger, SecondTapFinger };

}  // namespace

void Fingers::TapAt(Vec2 pixel) {
    // With no frames to move in, the drag's loop is skipped: press, three frames at rest, lift,
    // one more frame. A tap therefore takes four frames.
    Drag(pixel, {}, 0, 3);
}

void Fingers::TapWithTwoAt(Vec2 first, Vec2 second, int lagFrames) {
    Input& input = Input::Get();
    input.PointerDown(TapFinger, first);
    input.PointerDown(SecondTapFinger, second);
    _session.Step(3);
    input.PointerUp(TapFinger, first);
    _session.Step(lagFrames);
    input.PointerUp(SecondTapFinger, second);
    _session.Step();
}

bool Fingers::TryTap(const std::string& control) {
    const std::optional<Vec2> point = FindTouchPoint(control);
    if (point) {
        TapAt(*point);
    }
    return point.has_value();
}

void Fingers::Drag(Vec2 from, Vec2 by, int frames, int holdFrames) {
    Input::Get().PointerDown(TapFinger, from);
    for (int frame = 1; frame <= frames; ++frame) {
        _session.Step();
        // Moves in equal shares: 8 pixels over 4 frames go to 2, 4, 6 and 8. The casts keep the
        // division from being one of integers.
        Input::Get().PointerMove(TapFinger, from + by * (float(frame) / float(frames)));
    }
    _session.Step(holdFrames);
    Input::Get().PointerUp(TapFinger, from + by);
    _session.Step();
}

bool Fingers::HoldStick(Vec2 axes) {
    if (!_stick || !_stick->IsHeld()) {
        // Lifts the finger before it presses anew, as it may still be down from a stick that is
        // gone or let go.
        ReleaseStick();
        const std::vector<SceneObject*> sticks = FindControls("movementJoystick");
        const std::optional<Vec2> point =
            sticks.empty() ? std::nullopt : FindTouchPoint(*sticks[0]);
        if (!point) {
            return false;
        }
        // A floating stick comes to the finger, so its centre is known only after the press.
        _stick = sticks[0]->RequireComponent<Joystick>();
        Input::Get().PointerDown(StickFinger, *point);
        _session.Step();
    }
    // Checked again, because a frame may have passed since the stick was found.
    if (_stick) {
        Input::Get().PointerMove(StickFinger, _stick->ScreenPointOf(axes));
    }
    return true;
}

bool Fingers::Look(Vec2 pixels) {
    if (!_lookArea || _lookArea != CanvasSystem::Get().HitTest(_lookPoint)) {
        const std::optional<Vec2> point = FindTouchPoint("rotationJoystick");
        if (!point) {
            return false;
        }
        _lookPoint = *point;
        _lookArea = CanvasSystem::Get().HitTest(_lookPoint);
    }
    // All three events fall between two frames, so each call is a whole swipe and the next can
    // start from the same point.
    Input& input = Input::Get();
    input.PointerDown(LookFinger, _lookPoint);
    input.PointerMove(LookFinger, _lookPoint + pixels);
    input.PointerUp(LookFinger, _lookPoint + pixels);
    return true;
}

void Fingers::ReleaseStick() {
    if (_stick) {
        Input::Get().PointerUp(StickFinger, _stick->ScreenPointOf(_stick->Axes()));
    } else {
        Input::Get().PointerUp(StickFinger, {});
    }
    _stick = nullptr;
}

}  // namespace Playtest

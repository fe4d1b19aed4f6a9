/*
 * Sets up a canvas in the engine, feeds it pointer input and reports where elements land on the
 * screen, in pixels from the bottom left.
 */
#pragma once

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/screen.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace Testing {

/// A canvas on a screen of 1280x720, where a unit is a pixel, and fingers to touch it with.
class CanvasTest : public EngineTest {
public:
    Engine::SceneObject& Show(std::string_view json) { return Spawn(json, &canvas.GetTransform()); }

    static Engine::Rect PlaceOf(Engine::SceneObject& object) {
        return Engine::RectTransform::Of(object).ScreenRect();
    }

    // Each touch runs a frame, so the canvas has handled it before the test goes on; a Tap
    // therefore presses and releases in two separate frames.
    void Down(Engine::Vec2 pixel, int finger = 0) {
        Engine::Input::Get().PointerDown(finger, pixel);
        RunFrames();
    }
    void Move(Engine::Vec2 pixel, int finger = 0) {
        Engine::Input::Get().PointerMove(finger, pixel);
        RunFrames();
    }
    void Up(Engine::Vec2 pixel, int finger = 0) {
        Engine::Input::Get().PointerUp(finger, pixel);
        RunFrames();
    }
    void Tap(Engine::Vec2 pixel) {
        Down(pixel);
        Up(pixel);
    }

    static constexpr Engine::Vec2 Middle{640, 360};
    Engine::SceneObject& canvas = Spawn(R"({"components": {"Canvas": {}}})");
};

// Takes the corners in pixels and accepts less than 0.01 of rounding at each; the casts to float
// let tests pass whole numbers.
MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << "spans " << arg.min.x << ", " << arg.min.y << ", " << arg.max.x << ", "
                     << arg.max.y;
    return Engine::Distance(arg.min, Engine::Vec2{float(left), float(bottom)}) < 0.01f &&
           Engine::Distance(arg.max, Engine::Vec2{float(right), float(top)}) < 0.01f;
}

}  // namespace Testing

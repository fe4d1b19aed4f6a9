/*
 * Repeats the same run and turn at 30, 60 and 120 frames a second and expects the camera to keep
 * one pace throughout. Each frame's change is multiplied by the frame rate, so all rates are held
 * to the same per-second figure.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "play/game_test.h"
#include "playtest/controls.h"

namespace Game {
namespace {

using testing::Each;
using testing::FloatNear;

/// What the player's eye does from frame to frame, at so many frames a second.
class FrameRateTest : public Testing::GameTest, public testing::WithParamInterface<int> {
protected:
    static Engine::Transform& Eye() { return Engine::Camera::Main()->GetTransform(); }
    void Step() { GetRuntime().Step(1.0 / GetParam()); }
    // For 0.8 seconds this gives 24 frames at 30 a second and 96 at 120.
    int Frames(float seconds) const { return Engine::RoundToInt(seconds * float(GetParam())); }
};

TEST_P(FrameRateTest, TheViewMovesAndTurnsEvenlyAndAtTheSamePace) {
    const auto rate = float(GetParam());
    Play("lobby\n play 1 1 hunter\n stick 0 1\n wait 0.2");  // A start faces the longest view.
    Step();
    std::vector<float> speeds;
    for (int frame = 0; frame < Frames(0.8f); ++frame) {
        const Vec3 before = Eye().Position();
        Step();
        speeds.push_back(Engine::Distance(before, Eye().Position()) * rate);
    }
    EXPECT_THAT(speeds, Each(FloatNear(3.9f, 0.1f)));

    // Still running, 450 pixels in a second.
    constexpr int Finger = 5;
    Vec2 point = Playtest::FindTouchPoint("rotationJoystick").value();
    Engine::Input::Get().PointerDown(Finger, point);
    Step();
    std::vector<float> turnRates;
    for (int frame = 0; frame < Frames(1.0f); ++frame) {
        const float before = Eye().EulerAngles().y;
        // At 60 frames a second the finger moves 7.5 pixels left each frame, and the view should
        // turn 1.5 degrees.
        point.x -= 450.0f / rate;
        Engine::Input::Get().PointerMove(Finger, point);
        Step();
        // DeltaAngle keeps the difference small when the angle wraps round between 0 and 360.
        turnRates.push_back(Engine::DeltaAngle(before, Eye().EulerAngles().y) * rate);
    }
    EXPECT_THAT(turnRates, Each(FloatNear(-90.0f, 1.0f)));
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, FrameRateTest, testing::Values(30, 60, 120));

}  // namespace
}  // namespace Game

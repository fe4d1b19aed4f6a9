/*
 * Feeds raw host events into the shared Input and checks what the game sees once a frame has run.
 * Keys are read by asking for their state, touches by subscribing to OnTouch.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

using InputTest = Testing::EngineTest;

TEST_F(InputTest, KeysChangeWithTheNextFrameAndARepeatIsNoNewPress) {
    Input& input = Input::Get();
    input.KeyDown(Key::W);
    input.KeyDown(Key::LeftArrow);
    EXPECT_FALSE(input.IsKeyHeld(Key::W));
    RunFrames();
    EXPECT_TRUE(input.WasKeyPressed(Key::W));
    EXPECT_EQ(input.Axis(InputAxis::Vertical), 1.0f);
    EXPECT_EQ(input.Axis(InputAxis::Horizontal), -1.0f);

    // A second KeyDown with no KeyUp between is how a held key repeats.
    input.KeyDown(Key::W);
    RunFrames();
    EXPECT_FALSE(input.WasKeyPressed(Key::W));

    // Pausing lets go of held keys, though no KeyUp came.
    GetRuntime().SetPaused(true);
    GetRuntime().SetPaused(false);
    RunFrames();
    EXPECT_FALSE(input.IsKeyHeld(Key::W));
    EXPECT_EQ(input.Axis(InputAxis::Vertical), 0.0f);
}

TEST_F(InputTest, EachFingersTouchesArePairedWhateverTheHostSends) {
    using enum Touch::Action;
    Input& input = Input::Get();
    std::vector<Touch::Action> seen;
    input.OnTouch.Subscribe(this, [&](const Touch& touch) { seen.push_back(touch.action); });

    // Finger 0 moves and lifts before any press, which yields nothing; its second press cancels
    // the first. Finger 1 is never lifted, so a pointer is still held.
    input.PointerMove(0, {1, 1});
    input.PointerUp(0, {1, 1});
    input.PointerDown(0, {2, 2});
    input.PointerDown(0, {3, 3});
    input.PointerDown(1, {4, 4});
    input.PointerUp(0, {3, 3});
    RunFrames();

    EXPECT_THAT(seen, testing::ElementsAre(Down, Cancel, Down, Down, Up));
    EXPECT_TRUE(input.IsPointerHeld());
}

}  // namespace
}  // namespace Engine

/*
 * Plays the tutorial hand's gestures on a staged scene and samples the pose of the hand at chosen
 * moments. The first test switches between gestures that share one hand, the second follows a
 * chain from an animator trigger to a mover, and the third checks points on a curve. The frame
 * counts are tied to the timing of the gestures, so a change of that timing has to be matched
 * here.
 */
#include "ui/hints/hand_movers.h"
#include "ui/hints/tutorial_hand.h"
#include "ui/stage_test.h"

namespace Game {
namespace {

using HintsTest = StageTest;
using Testing::IsNear;

TEST_F(HintsTest, TheHandRepeatsOneGestureAtATime) {
    Stage(R"("TutorialHand": {"lobbyDragAnimation": ".", "zoomButtonClickAnimation": "Spot"},
             "TutorialHandDragAnimation": {"hand": "Element", "handImage": "Element",
                                           "from": "Target", "to": "End", "camera": "Camera"})",
          R"({"name": "End", "position": [3, 2, 10]},
             {"name": "Spot", "position": [100, 200, 0], "components": {"SnapPointUI": {},
              "TutorialHandWithButtonClickAnimation": {"hand": "Element", "clickPoint": "."}}})");
    auto& hand = Get<TutorialHand>("UI");
    hand.ActivateLobbyTutorial();
    // One round takes 36 + 69 + 18 = 123 frames. Finding the same poses in the second round shows
    // that the gesture repeats with that period.
    for (int round = 0; round < 2; ++round) {
        RunFrames(36);
        EXPECT_THAT(At("Element").Position().XY(), IsNear(Middle, 0.1f)) << round;
        EXPECT_NEAR(At("Element").LocalScale().x, 0.72f, 0.03f) << round;
        RunFrames(69);
        EXPECT_NEAR(At("Element").Position().x, 827, 1) << round;
        RunFrames(18);
    }

    hand.ActivateZoomButtonClick();
    // The zoom gesture already owns the hand here, so ending the lobby gesture late must not stop
    // it.
    hand.DeactivateLobbyTutorial();
    RunFrames(42 + 15);
    EXPECT_THAT(At("Element").Position().XY(), IsNear(Vec2{100, 200}, 0.1f));
    EXPECT_NEAR(At("Element").LocalEulerAngles().z, 18, 0.5f);
    EXPECT_EQ(Get<Engine::Image>("Element").Alpha(), 1.0f);
    Object("UI").SetActive(false);
    Object("UI").SetActive(true);
    // Switching the object off and on must leave no tween running.
    EXPECT_EQ(Engine::ActiveTweenCount(), 0);
}

TEST_F(HintsTest, AnAnimatedHandSetsOffAMoverByItsEvent) {
    Stage(
        R"("TutorialHandAnimator": {"animator": "."},
             "Animator": {"controller": {"triggers": ["Press"], "transitions": [{"to": "Down", "when": "Press"}],
               "states": {"Up": {}, "Down": {"events": [{"name": "Touch", "time": 0.05}], "clip": {"tracks": [
                 {"target": "Element", "property": "Scale", "keys": [[0, 1], [0.1, 0.5]]}]}}}}},
             "ActionTrigger": {"onAnimationEvent": {"Touch": {"target": "Mover", "action": "Activate"}}})",
        R"({"name": "Mover", "components": {"TutorialHandMoveAnimation": {"from": "Camera", "to": "Target", "loops": 1}}})");
    // Press leads to the Down state, whose Touch event at 0.05 s makes the ActionTrigger activate
    // the Mover. With a single loop the Mover comes to rest exactly on Target.
    Get<TutorialHandAnimator>("UI").Press();
    RunSeconds(1.3);
    EXPECT_EQ(At("Mover").Position(), At("Target").Position());
}

TEST_F(HintsTest, TheFingerCrossesTheMiddleOfItsEight) {
    Stage(R"("LemniscateOfBernoulli": {"finger": "Element", "frequency": 1.5708})");
    // The frequency is about half of pi, so the curve crosses its centre after the first 60 frames
    // and reaches its far end, x = -2, after 120.
    RunFrames(60);
    EXPECT_THAT(At("Element").LocalPosition(), IsNear(Vec3{}, 0.01f));
    RunFrames(60);
    EXPECT_THAT(At("Element").LocalPosition(), IsNear(Vec3{-2, 0, 0}, 0.01f));
}

}  // namespace
}  // namespace Game

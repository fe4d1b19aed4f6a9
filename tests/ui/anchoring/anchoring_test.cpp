/*
 * Checks how UI elements are tied to points of the world and held inside limits. A test stages a
 * canvas with the components in question, moves the target or the element, and compares where the
 * element ends up. The expected numbers depend on the screen size.
 */
#include "ui/anchoring/anchored_position_clamp.h"
#include "ui/stage_test.h"

namespace Game {
namespace {

using AnchoringTest = StageTest;
using Testing::IsNear;

TEST_F(AnchoringTest, ASnappedElementFollowsItsPointWithoutLag) {
    Engine::Screen::Get().Resize(2560, 1440);
    Stage(R"("SnapUiToWorldPoint": {"ui": "Element", "snapPoint": "Target", "offset": [0, 10, 0],
                                    "scaleOffsetByCanvas": true, "canvas": "."})");
    // The target is seen at the middle, 1280, 720. The offset of 10 counts double on this canvas,
    // which gives 740.
    EXPECT_THAT(ElementWithTargetAt({0, 2, 5}), IsNear(Vec2{1280, 740}, 0.1f));
    EXPECT_GT(ElementWithTargetAt({1, 2, 5}).x, 1400);
    Reset();
    Stage(R"("SnapUiToWorldPosition": {"ui": "Element", "snapPosition": [-1, 2, 5]})");
    EXPECT_LT(ElementWithTargetAt({}).x, 1100);
}

TEST_F(AnchoringTest, ClampsPullAnElementStraightIn) {
    Engine::Screen::Get().Resize(2560, 1440);
    Stage(
        R"("BoundsAnchoredPositionClamp": {"padding": [160, 240]}, "RadiusAnchoredPositionClamp": {"radius": 50})");
    const auto clamped = [this](AnchoredPositionClamp& clamp, Vec2 position) {
        clamp.Initialize(Get<Engine::RectTransform>("UI"));
        Get<Engine::RectTransform>("Element").SetAnchoredPosition(position);
        return clamp.Clamp(Get<Engine::RectTransform>("Element"));
    };
    auto& bounds = Get<BoundsAnchoredPositionClamp>("UI");
    EXPECT_THAT(clamped(bounds, {100, -100}), IsNear(Vec2{100, -100}, 0.01f));
    // Both coordinates shrink by one factor: x is held at 600, half of 1200, so y goes from 100 to
    // 50. In the next case y is held at 300, a third of 900, and x follows.
    EXPECT_THAT(clamped(bounds, {-1200, 100}), IsNear(Vec2{-600, 50}, 0.01f));
    EXPECT_THAT(clamped(bounds, {900, 900}), IsNear(Vec2{300, 300}, 0.01f));
    // 300, 400 is 500 long; the result is a fifth of it, so the direction is kept.
    EXPECT_THAT(clamped(Get<RadiusAnchoredPositionClamp>("UI"), {300, 400}),
                IsNear(Vec2{60, 80}, 0.01f));
}

TEST_F(AnchoringTest, AnIndicatorShowsAtTheEdgeOnTheSideOfWhatIsOutOfView) {
    Stage(R"("BoundsAnchoredPositionClamp": {"padding": [80, 80]},
             "EntitiesIndicatorFinder": {"view": "Element", "clamp": ".", "toAdd": "Target"})");
    RunFrames();
    EXPECT_FALSE(Object("Element").IsActiveSelf());
    EXPECT_THAT(ElementWithTargetAt({20, 2, 5}), IsNear(Vec2{1240, 360}, 0.1f));
    // This target is behind the camera, where a plain projection would mirror it to the right.
    EXPECT_THAT(ElementWithTargetAt({-1, 2, -5}), IsNear(Vec2{40, 360}, 0.1f));
    EXPECT_TRUE(Object("Element").IsActiveSelf());
    Object("Target").Destroy();
    RunFrames(2);
    EXPECT_FALSE(Object("Element").IsActiveSelf());
}

}  // namespace
}  // namespace Game

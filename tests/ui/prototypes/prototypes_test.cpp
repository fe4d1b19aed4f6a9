/*
 * Runs UI prototype components inside small scenes written as JSON and checks what the player
 * would see. Most tests call Stage, which puts the tested components on the canvas "UI" and adds a
 * "Target" for them to follow and an "Element" for them to move or fill. ElementWithTargetAt then
 * moves the target, runs a frame and returns the element's pixel, so an expectation always
 * describes the frame after a move.
 */
#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "ui/progress/locations_progress_loader.h"
#include "ui/prototypes/canvas_points.h"
#include "ui/stage_test.h"

namespace Game {
namespace {

using PrototypesTest = StageTest;
using Testing::IsNear;

TEST_F(PrototypesTest, EveryTrialArrowKeepsToTheMarginOnItsTargetsSide) {
    for (const std::string kind :
         {"WorldToUIDirection", "WorldToUIDirectionConverter", "WorldToUIDirectionConverter1"}) {
        SCOPED_TRACE(kind);
        Stage(
            '"' + kind +
            R"(": {"boundsPercent": [0.1, 0.2, 0.1, 0.1], "from": "Camera", "target": "Target", "arrow": "Element"})");
        // The expected pixels fit a canvas 1280 wide: 640 is its middle, 0.1 * 1280 = 128 is the
        // left margin, and 1280 - 0.2 * 1280 = 1024 is the right one. The target at z = -1 is
        // behind the camera, which stands at z = 0 and looks along +z, yet the arrow must still
        // pick the left side.
        EXPECT_NEAR(ElementWithTargetAt({0, 2, 10}).x, 640, 0.1f);
        EXPECT_NEAR(ElementWithTargetAt({-20, 2, -1}).x, 128, 0.1f);
        EXPECT_NEAR(ElementWithTargetAt({20, 2, 1}).x, 1024, 0.1f);
        // The last target was on the right, so the arrow's own up axis must have turned to point
        // along +x.
        EXPECT_GT(At("Element").Up().x, 0.9f);
        Reset();
    }
}

TEST_F(PrototypesTest, AQuestPointerSwapsItsIconsAndGoesWithItsTarget) {
    Stage(R"("QuestPointer": {"targetPosition": "Target", "pointerRectTransform": "Element",
                              "borderSize": 50, "isVisible": true, "icons": ["Element", "Marker"]})",
          R"({"template": "templates/ui/kit/image.json", "name": "Marker"})");
    EXPECT_THAT(ElementWithTargetAt({0, 1, 50}), IsNear(Middle, 0.1f));
    EXPECT_NEAR(At("Element").LocalScale().x, 2.0f, 0.01f);
    // Canvas positions are measured from the centre, so a point straight ahead at the camera's
    // height gives zero and not the pixel Middle.
    EXPECT_THAT(WW::WorldToCanvasPosition(Get<Engine::RectTransform>("UI"), {0, 2, 9}),
                IsNear(Vec2{}, 0.1f));
    EXPECT_FALSE(Get<Engine::Image>("Element").IsEnabled());
    // Out of view to the right, the pointer stops borderSize short of the edge: 1280 - 50 = 1230,
    // at half the height.
    EXPECT_THAT(ElementWithTargetAt({20, 1, 5}), IsNear(Vec2{1230, 360}, 0.1f));
    EXPECT_FALSE(Get<Engine::Image>("Marker").IsEnabled());
    Object("Target").Destroy();
    RunFrames(2);
    EXPECT_EQ(scene->Find("UI"), nullptr);
}

TEST_F(PrototypesTest, KeysRunActionsAndAnUnknownOneIsReported) {
    // The template has to be registered before Stage, because the scene's children refer to it by
    // name.
    Engine::Content::Get().Add("mark.json", R"({"template": "templates/ui/kit/label.json",
        "components": {"Animator": {"controller": {"states": {"Deactivate": {}, "Activate": {}}}},
                       "TargetMark": {"countText": ".", "animator": "."}}})");
    Stage(
        R"("FillBar": {"fillSpeed": 9, "fill": "Element"}, "TargetsController": {"marks": ["A", "B", "C"]},
             "TargetProgressBar": {"fillBar": ".", "targetsController": "."},
             "ProgressTest": {"incrementStep": 0.5, "percents": [0.2, 0.5, 0.9], "targetBar": "."},
             "MethodRunner": {"bindings": [
               {"activationKey": "I", "method": {"target": ".", "action": "Increment"}},
               {"activationKey": "J", "method": {"target": ".", "action": "Jump"}}]})",
        R"({"template": "mark.json", "name": "A"}, {"template": "mark.json", "name": "B"},
             {"template": "mark.json", "name": "C"})");
    RunFrames();
    Press(Engine::Key::I);
    RunSeconds(0.5);
    // Exact equality holds only if the fill stops on its goal without overshooting.
    EXPECT_EQ(Get<Engine::Image>("Element").FillAmount(), 0.5f);
    for (const std::string mark : {"A", "B", "C"}) {
        const bool isLit =
            Get<Engine::Animator>(mark).CurrentState().id == Engine::AnimatorId("Activate");
        // One step of 0.5 reaches the marks at 0.2 and 0.5 but not the one at 0.9, so a mark that
        // is exactly met counts as reached.
        EXPECT_EQ(isLit, mark != "C") << mark;
    }
    Press(Engine::Key::J);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no action Jump")));
}

TEST_F(PrototypesTest, TheLocationBenchLoadsItsBar) {
    Stage(R"("LocationProgressInfoCreator": {"loader": "Bar"})",
          R"({"template": "templates/ui/kit/image.json", "name": "Bar", "components": {
            "RowLayout": {}, "LocationsProgressLoader": {"bar": "."}, "LocationsProgressBar": {
              "currentLocationImage": ".", "nextLocationImage": ".", "barHorizontalLayout": ".",
              "partsContainer": ".", "partsHorizontalLayout": ".", "selectedAnimation": {}, "partPrefabs": {}}}})");
    Press(Engine::Key::RightArrow);
    EXPECT_TRUE(Get<LocationsProgressLoader>("Bar").IsLoaded());
}

TEST_F(PrototypesTest, AFollowerWalksAfterItsTarget) {
    Load(R"({"components": {"NavMeshSurface": {"ground": ["Ground"]}}, "children": [
      {"layer": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}},
      {"name": "Target", "position": [5, 0, 0]},
      {"name": "Dog", "components": {"NavMeshAgent": {}, "FollowTarget": {"target": "Target"}}}]})");
    RunSeconds(1.0);
    // The target moves after the walk has begun, so the follower must take up the new goal and not
    // finish the old path.
    At("Target").SetPosition({0, 0, 5});
    RunSeconds(4.0);
    EXPECT_THAT(At("Dog").Position(), IsNear(Vec3{0, 0, 5}, 0.4f));
}

}  // namespace
}  // namespace Game

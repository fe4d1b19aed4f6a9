/*
 * Checks the arrows that mark tasks, the door and the hunter on the player's screen. The fixture
 * gives the service two items, a door and a hunter, registers a view built from its template and
 * enables the arrows. The tests then change places, mocks or the player's role, run late frames so
 * that the change takes effect, and read what the view shows.
 */
#include "ui/match_test.h"

namespace Game {
namespace {

using Testing::IsNear;

class ArrowsTest : public MatchTest {
public:
    ArrowsTest() {
        arrows.SetItems({Fuse, Lever});
        arrows.SetDoor(Door);
        arrows.SetHunter(Hunter, nullptr);
        arrows.Register(Add(R"({"template": "templates/ui/hud/arrows.json"})")
                            .RequireComponent<ArrowsWidgetView>());
        arrows.Enable();
    }

    IArrowsService& arrows = Services().Resolve<IArrowsService>();
};

TEST_F(ArrowsTest, ATargetOutOfViewIsMarkedOnTheSideToTurnTo) {
    auto& finder = Spawn(R"({"components": {"ViewportScreenPositionFinder":
                              {"boundsPercent": {"min": [0.1, 0.1], "max": [0.1, 0.1]}}}})")
                       .RequireComponent<ViewportScreenPositionFinder>();
    // With a margin of 0.1 on 1280 x 720, marks stay 128 from the sides and 72 from the top and
    // bottom: right is 1152, up is 648. A target straight behind is marked at the bottom middle.
    // The one at z = -0.01 is barely behind and still belongs to the left edge.
    const struct {
        Vec3 target;
        Vec2 pixel;
    } cases[] = {{{0, 0, -10}, {640, 72}},    {{10, 0, 0}, {1152, 360}},
                 {{10, 0, 3}, {1152, 360}},   {{-10, 0, -0.01f}, {128, 360}},
                 {{-10, 0, -10}, {320, 180}}, {{0, 2.5f, 0.8f}, {640, 648}}};
    for (const auto& [target, pixel] : cases) {
        const auto place = finder.GetPlaceData({Vec3::Zero, Vec3::Forward, target, Vec3::Zero});
        EXPECT_FALSE(place.InView);
        EXPECT_THAT(place.Position.XY(), IsNear(pixel, 1.0f));
        EXPECT_THAT(place.Direction.XY(), IsNear(pixel - Middle, 1.0f));
    }
}

TEST_F(ArrowsTest, TasksAreMarkedWithTheirDistanceUntilTheyAreDone) {
    points[Fuse] = {0, 1, 6};  // 6.5 m from the player's feet to the mark.
    RunLateFrames();
    EXPECT_TRUE(IsShown("Arrow1/InView"));
    EXPECT_EQ(TextOf("Arrow1/Distance"), "12.5 m");
    EXPECT_EQ(TextOf("Arrow1/Description"), "Task 4");
    // The arrow points down at a target in view, while its text stays upright.
    EXPECT_THAT(Find("Arrow1").GetTransform().Up(), IsNear(-Vec3::Up, 0.001f));
    EXPECT_THAT(Find("Arrow1/Description").GetTransform().Up(), IsNear(Vec3::Up, 0.001f));
    EXPECT_FALSE(IsShown("Arrow3"));

    // Forty frames let the arrow settle on the left before the target jumps to the right. One
    // frame later it must still be under way, with more than 100 units left to go.
    points[Lever] = {-10, 1, 0};
    RunLateFrames(40);
    points[Lever] = {10, 1, 0};
    RunLateFrames();
    const float gliding = Find("Arrow2").GetTransform().Position().x;
    RunLateFrames(40);
    EXPECT_GT(Find("Arrow2").GetTransform().Position().x, gliding + 100.0f);
    EXPECT_THAT(Find("Arrow2").GetTransform().Up(), IsNear(Vec3::Right, 0.001f));

    // The second arrow keeps its number when the first one's task is done.
    repairs.OnItemRepairFinished(Fuse);
    RunLateFrames();
    EXPECT_FALSE(IsShown("Arrow1"));
    EXPECT_TRUE(IsShown("Arrow2/OutOfView"));
    arrows.Disable();
    RunLateFrames();
    EXPECT_FALSE(IsShown("Arrow2"));
}

TEST_F(ArrowsTest, AnArrowThatStaysPutShowsEachNewTextAndIsSetRightWhenShownAgain) {
    points[Fuse] = {0, 1, 6};
    RunLateFrames(2);
    // Nothing but the text changes here, so an update skipped because the arrow has not moved
    // would miss it.
    ON_CALL(repairs, GetItemTask(Fuse)).WillByDefault(testing::Return("Another task"));
    RunLateFrames();
    EXPECT_EQ(TextOf("Arrow1/Description"), "Another task");

    // Whatever became of it while it was hidden, it is shown as before.
    arrows.Disable();
    Named<Engine::Text>("Arrow1/Distance").SetText("");
    // The quarter turn must be undone by the first frame after showing, though the target has not
    // moved.
    Find("Arrow1").GetTransform().SetRotation(Quat::Euler(0, 0, 90));
    arrows.Enable();
    arrows.ShowArrows();
    RunLateFrames();
    EXPECT_EQ(TextOf("Arrow1/Distance"), "12.5 m");
    EXPECT_THAT(Find("Arrow1").GetTransform().Up(), IsNear(-Vec3::Up, 0.001f));
    EXPECT_THAT(Find("Arrow1/Description").GetTransform().Up(), IsNear(Vec3::Up, 0.001f));
}

TEST_F(ArrowsTest, ArrowsStayOnTheScreenAndOffEachOther) {
    const auto box = [&](const std::string& path) {
        return Engine::RectTransform::Of(Find(path)).ScreenRect();
    };
    // Both at one edge; both on one spot in view; in view, but at the very edge.
    for (const Vec3 place : {Vec3{10, 1, 0}, Vec3{0, 1, 6}, Vec3{-6.1f, 1, 6}}) {
        points[Fuse] = points[Lever] = place;
        RunLateFrames(60);
        const Engine::Rect first = box("Arrow1/Tag");
        const Engine::Rect second = box("Arrow2/Tag");
        const Vec2 apart = first.Center() - second.Center();
        // Boxes of one size are clear of each other when their centres are a full width or a full
        // height apart.
        EXPECT_TRUE(std::abs(apart.x) >= first.Size().x || std::abs(apart.y) >= first.Size().y);
        EXPECT_GE(std::min(first.min.x, second.min.x), 0.0f);
        // One more frame must leave the second arrow where it is, or the two would tremble.
        RunLateFrames();
        EXPECT_THAT(box("Arrow2/Tag").Center(), IsNear(second.Center(), 0.1f));
    }
}

TEST_F(ArrowsTest, AnArrowThatStandsStillMakesWayForOneThatComesOntoIt) {
    const auto center = [&](const std::string& path) {
        return Engine::RectTransform::Of(Find(path)).ScreenRect().Center();
    };
    points[Fuse] = {0, 1, 6};
    points[Lever] = {-3, 1, 6};
    RunLateFrames(60);
    const Vec2 alone = center("Arrow2/Tag");
    // The first arrow has the first choice, so the second, which has not moved, must give way.
    points[Fuse] = points[Lever];
    RunLateFrames(60);
    const Engine::Rect first = Engine::RectTransform::Of(Find("Arrow1/Tag")).ScreenRect();
    const Vec2 apart = first.Center() - center("Arrow2/Tag");
    EXPECT_TRUE(std::abs(apart.x) >= first.Size().x || std::abs(apart.y) >= first.Size().y);
    EXPECT_THAT(first.Center(), IsNear(alone, 0.1f));
}

TEST_F(ArrowsTest, TheDoorIsMarkedOnceThePlayerHasTheKey) {
    RunLateFrames();
    EXPECT_FALSE(IsShown("DoorArrow"));
    // The mock changes without an event, so the arrows have to ask again by themselves whether the
    // player has the key.
    ON_CALL(keys, HasKey(Player)).WillByDefault(testing::Return(true));
    RunLateFrames();
    EXPECT_TRUE(IsShown("DoorArrow"));
    EXPECT_EQ(TextOf("DoorArrow/Description"), "Task 9");
}

TEST_F(ArrowsTest, TheHunterIsMarkedUnlessItIsInPlainSight) {
    Engine::SceneObject& hunter = Spawn(R"({"layer": "Enemy", "position": [0, 0, -8],
        "components": {"BoxCollider": {"size": [1, 4, 1]}, "HunterView": {}}})");
    RunLateFrames(2);
    EXPECT_TRUE(IsShown("HunterArrow"));

    // The inner assignment updates `places` as well, so that it agrees with the object whose
    // collider is moved.
    hunter.GetTransform().SetPosition(places[Hunter] = {0, 0, 8});
    RunLateFrames(2);
    EXPECT_FALSE(IsShown("HunterArrow"));

    // The wall stands halfway to the hunter, at z = 4 of 8, so it hides a hunter that is straight
    // ahead.
    Spawn(R"({"layer": "InnerWall", "position": [0, 0, 4],
              "components": {"BoxCollider": {"size": [4, 6, 0.3]}}})");
    RunLateFrames(2);
    EXPECT_TRUE(IsShown("HunterArrow"));
}

TEST_F(ArrowsTest, AHunterIsShownOnlyWhoHasTheKey) {
    isHunter = true;
    events.LevelPassed.Execute();
    RunLateFrames();
    EXPECT_FALSE(IsShown("DoorArrow") || IsShown("Arrow1") || IsShown("HunterArrow"));

    // The door's arrow has a second use here: for a hunter it marks the victim who holds the key,
    // and `None` takes it away.
    arrows.SetVictimWithKey(Bot);
    RunLateFrames();
    EXPECT_EQ(TextOf("DoorArrow/Description"), "Take the key!");
    arrows.SetVictimWithKey(UnitId::None);
    RunLateFrames();
    EXPECT_FALSE(IsShown("DoorArrow"));
}

}  // namespace
}  // namespace Game

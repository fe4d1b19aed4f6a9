/*
 * Checks small UI pieces by building them from inline JSON, calling them directly and reading back
 * the scene objects, images or texts that result. The fixture supplies a camera and blink.json, a
 * label with a fade-in animator, which the headshot, counter and pooled-text tests extend with the
 * component they examine. Tests of animation wait for fractions of the clip's length or for a
 * little longer than a configured duration, so a change of such a duration also moves the moments
 * they sample.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "ui/controls/fade_background.h"
#include "ui/counters/counter.h"
#include "ui/counters/elements_overlay_position_binder.h"
#include "ui/hud/headshots_view.h"
#include "ui/hud/joystick_view.h"
#include "ui/texts/pooled_animated_text.h"
#include "ui/ui_test.h"

namespace Game {
namespace {

using Testing::IsNear;

class SmallViewsTest : public UiTest {
public:
    SmallViewsTest() {
        Spawn(R"({"components": {"Camera": {}}})");
        Engine::Content::Get().Add("blink.json", R"({"template": "templates/ui/kit/label.json",
            "name": "Blink", "components": {"Animator": {"controller": "animators/ui/fade_in.json"}}})");
    }

    // Takes the length from the animator's current state, so the waits follow the clip when it is
    // edited. An object named Blink must already exist, hence the calls after Add.
    float BlinkLength() { return Named<Engine::Animator>("Blink").CurrentState().length; }
};

TEST_F(SmallViewsTest, AKnobStaysWithinItsRadius) {
    auto& stick = Add(R"({"components": {"JoystickView": {"moveRadius": 25, "moveCircle": "Knob"}},
                          "children": [{"name": "Knob"}]})")
                      .RequireComponent<JoystickView>();
    // The first offset has length 5, within the radius of 25, and passes unchanged. The second has
    // length 50, so it is scaled by 25 / 50 to {15, 20}, which keeps its direction.
    for (const auto& [finger, knob] :
         {std::pair<Vec2, Vec2>{{3, 4}, {3, 4}}, {{30, 40}, {15, 20}}}) {
        stick.UpdateView(finger);
        EXPECT_THAT(Find("Knob").GetTransform().LocalPosition().XY(), IsNear(knob, 0.01f));
    }
}

TEST_F(SmallViewsTest, ABoundElementFollowsItsFirstPointUntilThatIsGone) {
    Engine::Transform& label = Add(R"({"template": "templates/ui/kit/label.json"})").GetTransform();
    Engine::SceneObject& ahead = Spawn(R"({"position": [0, 0, 5]})");
    ElementsOverlayPositionBinder binder;
    binder.AddElement(label, ahead.GetTransform());
    // The same label is bound a second time, to a point on the left. If this binding won, the
    // label would fail the check below, which wants it right of the middle.
    binder.AddElement(label, Spawn(R"({"position": [-2, 0, 5]})").GetTransform());

    ahead.GetTransform().SetPosition({1, 0, 5});
    binder.UpdatePositions();
    const Vec2 placed = label.Position().XY();
    EXPECT_GT(placed.x, Middle.x + 50.0f);

    ahead.Destroy();
    RunFrames();
    // With its first point gone, the label must keep its last place: this update may neither move
    // it nor hand it over to the second binding.
    binder.UpdatePositions();
    EXPECT_THAT(label.Position().XY(), IsNear(placed, 0.01f));
}

TEST_F(SmallViewsTest, AHeadshotAppearsOverItsPointAndIsUsedAgainAfterClearing) {
    auto& view = Add(R"({"components": {"HeadshotsView": {"headshotText":
        {"template": "blink.json", "components": {"HeadshotText": {"animator": "."}}}}}})")
                     .RequireComponent<HeadshotsView>();
    // The negative offset cancels the height that the view adds, so the text aims at {0, 0, 5},
    // straight ahead of the camera and therefore at the middle of the screen.
    view.ShowText({0, -HeadshotsView::HEIGHT_OFFSET, 5});
    const Engine::SceneObject& first = Find("Blink");
    EXPECT_THAT(first.GetTransform().Position().XY(), IsNear(Middle, 1.0f));

    view.Clear();
    EXPECT_FALSE(first.IsActiveInHierarchy());
    view.ShowText({0, 0, 5});
    // Equal addresses prove reuse. The reference stays usable because Clear only deactivates the
    // object.
    EXPECT_EQ(&Find("Blink"), &first);
}

TEST_F(SmallViewsTest, ACounterThatIsShownAgainFinishesOnce) {
    auto& counter = Add(R"({"template": "blink.json",
        "components": {"CounterView": {"animator": "."}, "Counter": {"view": "."}}})")
                        .RequireComponent<Counter>();
    int finishes = 0;
    counter.OnFinished.Subscribe(&counter, [&] { ++finishes; });
    const float length = BlinkLength();
    for (int showing = 0; showing < 2; ++showing) {
        counter.Show();
        // Each showing is cut off at 0.6 of the clip. The two add up to 1.2 lengths, so a count of
        // zero afterwards shows that the second Show started the animation over.
        RunSeconds(length * 0.6);
    }
    EXPECT_EQ(finishes, 0);
    RunSeconds(length);
    EXPECT_EQ(finishes, 1);
}

TEST_F(SmallViewsTest, APooledTextHidesEachTimeItHasPlayed) {
    auto& text = Add(R"({"template": "blink.json", "components": {"PooledAnimatedText": {}}})")
                     .RequireComponent<Pooled::AnimatedText>();
    const float length = BlinkLength();
    for (int showing = 0; showing < 2; ++showing) {
        text.Show();
        RunSeconds(length * 0.5);
        EXPECT_TRUE(text.GetObject().IsActiveInHierarchy());
        // This reaches 1.5 lengths after Show, past the end of the clip. The second round shows
        // that the hidden text can play and hide again.
        RunSeconds(length);
        EXPECT_FALSE(text.GetObject().IsActiveInHierarchy());
    }
}

TEST_F(SmallViewsTest, ABackgroundFadesInFromNothing) {
    auto& fade = Add(R"({"template": "templates/ui/kit/image.json", "name": "Dim", "active": false,
        "components": {"FadeBackground": {"background": ".", "fadeDuration": 0.2, "targetValue": 0.6}}})")
                     .RequireComponent<FadeBackground>();
    fade.Show();
    // No frame has run since Show, so the zero must be set by Show itself and not by the first
    // step of the fade.
    EXPECT_EQ(Named<Engine::Image>("Dim").Alpha(), 0.0f);
    RunSeconds(0.3);
    EXPECT_TRUE(IsShown("Dim"));
    EXPECT_FLOAT_EQ(Named<Engine::Image>("Dim").Alpha(), 0.6f);
}

TEST_F(SmallViewsTest, AStandaloneCounterFollowsOnlyItsOwnType) {
    Add(R"({"template": "templates/ui/kit/label.json",
            "components": {"StandaloneCounterView": {"type": "Key", "valueText": "."}}})");
    consumables.ValueChanged.Execute({.Type = ConsumableType::Key, .Count = 3});
    // Coins come last, so a view that ignored the type would end up showing 90.
    consumables.ValueChanged.Execute({.Type = ConsumableType::Coins, .Count = 90});
    EXPECT_EQ(TextOf("Label"), "3");
}

}  // namespace
}  // namespace Game

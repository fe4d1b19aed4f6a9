/*
 * Drives a canvas with simulated touches and checks which object receives them and how a press
 * ends. The fixture's Down, Move, Up and Tap bring the fingers in, while a Recorder writes down
 * the handler calls that arrive, so a whole sequence of events can be compared as text. Other
 * tests ask the canvas system directly what lies under a point, or read a button, joystick, scroll
 * area or text input after a gesture. The order of steps matters, since touches and recorded calls
 * carry over from one step to the next within a test.
 */
#include "canvas_test.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/check_box.h"
#include "engine/canvas/controls/joystick.h"
#include "engine/canvas/controls/plain_button.h"
#include "engine/canvas/controls/scroll_area.h"
#include "engine/canvas/controls/text_input.h"

namespace Engine {
namespace {

using Testing::IsNear;

class Recorder final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerExitHandler,
                       public IPointerClickHandler {
public:
    void OnPointerDown(const PointerEvent&) override { _calls += "down "; }
    void OnPointerUp(const PointerEvent&) override { _calls += "up "; }
    void OnPointerExit(const PointerEvent&) override { _calls += "exit "; }
    void OnPointerClick(const PointerEvent&) override { _calls += "click "; }
    // Hands over the calls and empties the record, so an expectation sees just what came after the
    // previous Take.
    std::string Take() { return std::exchange(_calls, {}); }

private:
    std::string _calls;
};

class CanvasPointer : public Testing::CanvasTest {
public:
    static constexpr const char* Square = R"({"components": {"RectTransform": {}, "Image": {}}})";

    // Wraps a part's name in a template reference, so that "button" becomes
    // templates/ui/kit/button.json, and returns the wanted component of what was shown.
    template <class T>
    T& ShowPart(const std::string& name) {
        return Show(R"({"template": "templates/ui/kit/)" + name + R"(.json"})")
            .RequireComponent<T>();
    }
};

TEST_F(CanvasPointer, EveryPressEndsWithAnUpAndOnlyAWholeOneClicks) {
    SceneObject& object = Show(Square);
    Recorder& recorder = object.AddComponent<Recorder>();
    Spawn(Square, &object.GetTransform());  // Touches on a child reach its parent.

    Tap(Middle);
    EXPECT_EQ(recorder.Take(), "down up click ");

    // Lifting the finger elsewhere brings an exit before the up, and no click.
    Down(Middle);
    Up({0, 0});
    EXPECT_EQ(recorder.Take(), "down exit up ");

    // The missing click shows that the pause itself ended the press, although the finger comes up
    // over the same object.
    Down(Middle);
    GetRuntime().SetPaused(true);
    GetRuntime().SetPaused(false);
    Up(Middle);
    EXPECT_EQ(recorder.Take(), "down exit up ");

    Down(Middle);
    object.SetActive(false);
    RunFrames();
    EXPECT_EQ(recorder.Take(), "down exit up ");
    // The finger is still down when the object comes back, but the old press is over, so lifting
    // it reaches nobody.
    object.SetActive(true);
    Up(Middle);
    EXPECT_EQ(recorder.Take(), "");

    // The recorder goes with its object and is not read again; the point is that a late Up copes
    // with a press whose target is gone.
    Down(Middle);
    object.Destroy();
    RunFrames();
    Up(Middle);
}

TEST_F(CanvasPointer, TheTopmostUnclippedGraphicIsHit) {
    const CanvasSystem& system = CanvasSystem::Get();
    SceneObject& raised = Show(R"({"components": {"Canvas": {"sortOrder": 1}, "Image": {}}})");
    SceneObject& first = Show(Square);
    SceneObject& second = Show(Square);
    // The child is 4000 wide and shown last, so it would win at Middle if the mask at the left
    // edge did not cut it off.
    SceneObject& masked = Show(R"({"components": {"RectTransform": {"anchor": "left"}, "Mask": {}},
        "children": [{"name": "Wide", "components": {"RectTransform": {"size": 4000}, "Image": {}}}]})");

    // Sort order outranks sibling order: raised was shown first and still wins.
    EXPECT_EQ(system.HitTest(Middle), &raised);
    raised.RequireComponent<Canvas>().SetEnabled(false);
    EXPECT_EQ(system.HitTest(Middle), &second);
    first.GetTransform().SetAsLastSibling();
    EXPECT_EQ(system.HitTest(Middle), &first);
    first.GetTransform().SetLocalScale(Vec3::Zero);
    EXPECT_EQ(system.HitTest(Middle), &second);
    // Both points lie inside the wide child, but just the first lies inside the mask.
    EXPECT_EQ(system.HitTest({50, 360}), masked.Find("Wide"));
    EXPECT_EQ(system.HitTest({150, 360}), nullptr);

    // A nested canvas without a sort order of its own is still hit before its parent's graphic.
    SceneObject& inner =
        Spawn(R"({"components": {"Canvas": {}, "Image": {}}})", &second.GetTransform());
    EXPECT_EQ(system.HitTest(Middle), &inner);
    inner.RequireComponent<Canvas>().SetEnabled(false);  // It hides its own graphics too.
    EXPECT_EQ(system.HitTest(Middle), &second);
}

TEST_F(CanvasPointer, OnlyToolkitControlsHeedInteractableButAllHeedRayBlocking) {
    CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
    PlainButton& button = ShowPart<PlainButton>("button");
    Recorder& recorder = button.GetObject().AddComponent<Recorder>();
    int clicks = 0;
    button.OnClick.Subscribe(this, [&] { ++clicks; });

    Tap(Middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(CanvasSystem::Get().ControlAt(Middle), &button.GetObject());
    // Drops the events of the first tap, which would otherwise turn up in the next expectation.
    recorder.Take();

    // The recorder is no toolkit control, so it still gets the tap on the very object whose button
    // now ignores it.
    group.SetInteractable(false);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(recorder.Take(), "down up click ");

    group.SetBlocksRaycasts(false);
    Tap(Middle);
    EXPECT_EQ(recorder.Take(), "");
    EXPECT_THAT(CanvasSystem::Get().Controls(), testing::IsEmpty());
}

TEST_F(CanvasPointer, AJoystickFollowsItsOwnFingerAndLetsGoWhenHidden) {
    Joystick& stick = ShowPart<Joystick>("joystick");
    CheckBox& box = ShowPart<CheckBox>("check_box");
    const Vec2 rest = stick.ScreenPointOf({});
    int ups = 0;
    stick.OnUp.Subscribe(this, [&] { ++ups; });

    // The stick centres itself under the finger, so a touch alone gives no deflection. Moving 40
    // pixels then reads 0.5, which puts full deflection at 80.
    Down({100, 100});
    EXPECT_EQ(stick.GetDistance(), 0.0f);
    Move({140, 100});
    EXPECT_THAT(stick.Axes(), IsNear(Vec2{0.5f, 0}, 0.001f));

    // One finger wanders and another ticks the box while the first holds the stick; neither may
    // disturb its axes.
    Down({300, 300}, 1);
    Move({310, 200}, 1);
    Up({310, 200}, 1);
    Down(Middle, 2);
    Up(Middle, 2);
    EXPECT_TRUE(box.IsOn());
    EXPECT_THAT(stick.Axes(), IsNear(Vec2{0.5f, 0}, 0.001f));

    // The finger is now (300, 400) from the centre, a distance of 500, so the axes are cut to
    // length 1: 300/500 and 400/500.
    Move({400, 500});
    EXPECT_THAT(stick.Axes(), IsNear(Vec2{0.6f, 0.8f}, 0.001f));
    // Hiding the stick zeroes it without waiting for a frame. Hiding and the later lift together
    // raise OnUp once, and the stick is back at its resting place.
    stick.GetObject().SetActive(false);
    EXPECT_EQ(stick.Axes(), Vec2::Zero);
    Up({400, 500});
    EXPECT_EQ(ups, 1);
    EXPECT_THAT(stick.ScreenPointOf({}), IsNear(rest, 0.01f));
}

TEST_F(CanvasPointer, AScrollAreaTakesTheFingerCoastsAndSpringsBack) {
    // The area is 400 wide and its content 1000, so x can run from 0 to -600. Both are 400 high,
    // which leaves nothing to scroll vertically.
    auto& area = Show(R"({"components": {"RectTransform": {"size": 400}, "TouchArea": {},
        "ScrollArea": {"content": "Items"}}, "children": [{"name": "Items", "components": {
        "RectTransform": {"anchor": "left", "size": [1000, 400]}, "Image": {}}}]})")
                     .RequireComponent<ScrollArea>();
    Recorder& item = area.Content().GetObject().AddComponent<Recorder>();
    Vec2 reported;
    area.OnValueChanged.Subscribe(this, [&](Vec2 value) { reported = value; });

    // A slip of 4 pixels still counts as a click on the item inside.
    Down(Middle);
    Up(Middle + Vec2{4, 0});
    EXPECT_EQ(item.Take(), "down up click ");

    // A longer move hands the finger to the scroll area, and the item gets exit and up instead of
    // a click. The content follows all 180 pixels, with none lost to recognising the drag, and 180
    // of 600 is reported as 0.3.
    Down(Middle);
    for (float travel = 30; travel <= 180; travel += 30) {
        Move(Middle - Vec2{travel, 20});
    }
    EXPECT_EQ(item.Take(), "down exit up ");
    EXPECT_THAT(area.Content().AnchoredPosition(), IsNear(Vec2{-180, 0}, 0.01f));
    EXPECT_NEAR(reported.x, 0.3f, 0.001f);
    Up(Middle - Vec2{180, 20});
    EXPECT_LT(area.Velocity().x, -1200.0f);

    // The speed left at release carries the content past its limit of -600 before it springs back
    // and comes to rest.
    EXPECT_TRUE(RunUntil([&] { return area.Content().AnchoredPosition().x < -600.5f; }));
    RunSeconds(2);
    EXPECT_THAT(area.Content().AnchoredPosition(), IsNear(Vec2{-600, 0}, 0.01f));
    EXPECT_EQ(area.Velocity(), Vec2::Zero);
}

TEST_F(CanvasPointer, ATextInputTakesTypingOnlyWhileItHasTheFocus) {
    TextInput& field = ShowPart<TextInput>("text_input");
    Input& input = Input::Get();
    std::string ended;
    field.OnEndEdit.Subscribe(this, [&](const std::string& text) { ended = text; });

    // Nothing has the focus yet, so this text is lost.
    input.TypeText("early");
    Tap(Middle);
    EXPECT_TRUE(input.WantsText());
    // Backspace takes away the whole euro sign, three bytes in UTF-8, and what looks like a tag
    // stays as typed.
    input.TypeText("<b>né€");
    input.KeyDown(Key::Backspace);
    // A tap elsewhere takes the focus away and ends the edit, so later typing is not added.
    Tap({0, 0});
    input.TypeText("late");
    RunFrames();

    EXPECT_EQ(ended, "<b>né");
    EXPECT_THAT(CanvasSystem::Get().VisibleTexts(), testing::ElementsAre("<b>né"));
    EXPECT_FALSE(input.WantsText());
}

}  // namespace
}  // namespace Engine

/*
 * Runs a match countdown and a tick timer through simulated seconds and checks the label text, its
 * colour and the finish signal. The fixture spawns a label in the shared UI, points the countdown
 * at it and counts finishes. The tests then activate a timer, let time pass and read the result;
 * the last one adds its own timer and face.
 */
#include "ui/timers/countdown_timer.h"
#include "ui/timers/countdown_timer_view.h"
#include "ui/timers/timer.h"
#include "ui/ui_test.h"

namespace Game {
namespace {

using testing::ElementsAre;

class TimersTest : public UiTest {
public:
    TimersTest() {
        Add(R"({"template": "templates/ui/kit/label.json",
                "components": {"CountdownTimerView": {"valueText": "."}}})");
        timer.SetView(Named<CountdownTimerView>("Label"));
        timer.OnFinished.Subscribe(this, [this] { ++finishes; });
    }

    bool IsWhite() const { return Named<Engine::Text>("Label").GetColor() == Color::White; }

    CountdownTimer& timer = Named<CountdownTimer>("GameplayTimer");
    int finishes = 0;
};

TEST_F(TimersTest, AMatchLastsItsSixtySecondsAndTurnsRedForTheLastTen) {
    timer.Activate(Engine::ToText<int>);
    EXPECT_EQ(TextOf("Label"), "59");
    RunSeconds(48.5);
    // After 48.5 s, 11.5 s are left and the text is still white; a second later 10.5 s read "10",
    // since the fraction is dropped.
    EXPECT_TRUE(IsWhite());
    RunSeconds(1.0);
    EXPECT_EQ(TextOf("Label"), "10");
    EXPECT_FALSE(IsWhite());
    RunSeconds(10.4);
    EXPECT_EQ(TextOf("Label"), "0");
    EXPECT_EQ(finishes, 0);
    RunSeconds(0.2);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TimersTest, ARestartedOrStoppedCountdownNeverFinishes) {
    timer.Activate(11, Engine::ToText<int>);
    timer.Activate(20, Engine::ToText<int>);
    EXPECT_TRUE(IsWhite());
    // This outlasts the first countdown of 11 s, so a finish would mean that the restart had not
    // replaced it. The second has 7.5 s left.
    RunSeconds(12.5);
    timer.Deactivate();
    RunSeconds(10.0);
    EXPECT_EQ(TextOf("Label"), "7");
    EXPECT_EQ(finishes, 0);

    // A zero duration finishes inside the call, without a frame being run.
    timer.Activate(0, Engine::ToText<int>);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TimersTest, ATickTimerShowsItsTicksAndItsLastWordAndThenHides) {
    Add(R"({"name": "Ticks", "components": {
              "Timer": {"tickDuration": 0.5, "timeToStart": 2},
              "TextTimerPresenter": {"finishText": "GO", "delayAfterFinish": 0.5,
                                     "timer": ".", "view": "Face"}},
            "children": [{"template": "templates/ui/kit/label.json", "name": "Face", "active": false,
              "components": {"Animator": {"controller": {"states": {"CounterShow": {}}}},
                             "TextTimerView": {"text": ".", "animator": "."}}}]})");
    Named<Timer>("Ticks").Activate();
    // Starting a quarter second in puts each look in the middle of a half-second tick, away from
    // its edges.
    RunSeconds(0.25);
    std::vector<std::string> seen;
    for (int look = 0; look < 4; ++look) {
        seen.push_back(IsShown("Face") ? TextOf("Face") : "hidden");
        RunSeconds(0.5);
    }
    EXPECT_THAT(seen, ElementsAre("2", "1", "GO", "hidden"));
}

}  // namespace
}  // namespace Game

/*
 * Exercises the booster offer, the countdown and the match HUD with real screens, while repairs,
 * deaths and portal visits are raised by hand as events. RecordedStates takes the place of the
 * state machine and only notes the names of requested states, so tests can compare their order and
 * number without running any state. The fixture binds the services first and installs the screens
 * last. A new match opens the HUD with false and then the countdown, while a continued one reopens
 * the HUD with true and has no countdown.
 */
#include "engine/canvas/controls/joystick.h"
#include "flow/levels/level_service.h"
#include "flow/rules/game_result_tracker.h"
#include "flow/states/game_states.h"
#include "foundation/pools/game_object_pools_service.h"
#include "gameplay/power_ups/power_ups_config.h"
#include "gameplay/power_ups/power_ups_data_storage.h"
#include "gameplay/power_ups/power_ups_holder.h"
#include "gameplay/power_ups/power_ups_reward.h"
#include "gameplay/tutorials/booster_tutorial_steps.h"
#include "gameplay/tutorials/power_ups_tutorial.h"
#include "ui/hud/task_item.h"
#include "ui/match_test.h"
#include "ui/power_ups/gameplay_select_power_ups_view.h"
#include "ui/power_ups/power_up_view.h"
#include "ui/screens/hud/hud_screen_presenter.h"
#include "ui/screens/prepare_game/prepare_game_screen_presenter.h"
#include "ui/screens/select_booster/select_booster_screen_presenter.h"
#include "ui/widgets/play_button_widget_service.h"
#include "units/input/input_handler.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the states that the screens ask for.
struct RecordedStates final : IGameStateMachine {
    GameState* CurrentState() const override { return nullptr; }
    // Repeated requests are kept too, so a list compared with ElementsAre also proves that a state
    // was not asked for twice.
    void Enter(Engine::Type stateType) override { entered.push_back(stateType.Name()); }
    void Install(const std::vector<GameState*>&) override {}
    GameState* FindState(Engine::Type) const override { return nullptr; }

    std::vector<std::string> entered;
};

class MatchScreensTest : public MatchTest {
public:
    MatchScreensTest() {
        Engine::Container& c = Services();
        // The container gets references to members of this fixture and does not create these
        // objects itself, so they must live as long as the services that use them.
        c.BindReference(states).As<IGameStateMachine>();
        c.BindReference(portals).As<IPortalService>();
        c.BindReference(bookings).As<IUnitRepairService>();
        for (const char* id : {"GameplayTimer", "StartGameplayTimer"}) {
            // The same string finds the timer in the scene and serves as its binding id, so the
            // two names must stay equal.
            c.BindReference(Named<CountdownTimer>(id)).WithId(id);
        }
        c.Bind<GameModProvider>().As<IGameModProvider>();
        c.Bind<GameResultTracker>();
        c.Bind<InputHandler>();
        c.Bind<PowerUpsDataStorage>();
        c.Bind<PowerUpsHolder>(
            Engine::LoadAsset<PowerUpsConfig>("configs/power_ups/power_ups_config.json"));
        c.Bind<PowerUpsReward>();
        c.Bind<BoosterTutorialStepRepository>(std::make_shared<BoosterTutorialStepInfoCollection>())
            .As<IBoosterTutorialStepRepository>();
        c.Bind<PowerUpsTutorial>();
        c.Resolve<PowerUpsDataStorage>().Initialize();
        screens =
            &InstallScreens<SelectBoosterScreenFactory, HUDScreenFactory, PrepareGameScreenFactory>(
                "configs/ui/screen_pools.json");
    }
    // Quitting here, in the destructor's body, happens while the bound members still exist,
    // because C++ destroys members only after the body has run.
    ~MatchScreensTest() override { Quit(); }

    void StartCountdown() {
        screens->OpenScreen(HUDScreenData(false));
        screens->OpenScreen(PrepareGameScreenData());
    }
    // Reopening without StartCountdown is what makes this a continuation: the HUD must restore its
    // marks from what happened before.
    void Continue() {
        screens->Close<HUDScreenData>();
        screens->OpenScreen(HUDScreenData(true));
    }
    // Marks follow the order of the check boxes under "Tasks", one for each box, so an expectation
    // fixes the number of tasks as well.
    std::vector<bool> Ticks() const {
        std::vector<bool> marks;
        for (const auto* box : Find("Tasks").GetComponentsInChildren<Engine::CheckBox>()) {
            marks.push_back(box->IsOn());
        }
        return marks;
    }
    void OfferTwoBoosters() {
        // Both buttons share one model and thus one counter. The count of 0 means that no booster
        // is in stock, and the tests take one through the ad button.
        const SetupPowerUpButtonModel model(nullptr, "Speed", "Run", 0, [this] { ++purchases; });
        ads.SetAvailable(true);
        screens->OpenScreen(SelectBoosterScreenData({model, model}, 1000));
    }

    RecordedStates states;
    testing::NiceMock<Mocks::PortalService> portals;
    testing::NiceMock<Mocks::UnitRepairService> bookings;
    IScreensService* screens;
    int purchases = 0;
};

TEST_F(MatchScreensTest, SkippingLocksTheOfferAndStartsTheGameOnce) {
    OfferTwoBoosters();
    RunSeconds(0.8);
    // After 0.8 seconds the skip button is still hidden, and 0.6 seconds later it can be tapped.
    // "Third" stays hidden because only two models were offered.
    EXPECT_FALSE(IsShown("Skip") || IsShown("Third"));
    TapOn("Second/AdButton");
    EXPECT_EQ(purchases, 1);

    RunSeconds(0.6);
    TapOn("Skip");
    TapOn("Skip");
    // After the first skip neither another skip nor an ad may work, so purchases stays at 1 and
    // only one state is entered.
    TapOn("First/AdButton");
    RunSeconds(1.0);
    EXPECT_EQ(purchases, 1);
    EXPECT_THAT(states.entered, ElementsAre("StartGameState"));

    OfferTwoBoosters();
    RunSeconds(0.6);
    TapOn("First/AdButton");
    EXPECT_EQ(purchases, 2);
    // This closes the window before the skip button has been revealed. The second StartGameState
    // therefore comes without any skip.
    screens->Close<SelectBoosterScreenData>();
    RunSeconds(1.0);  // The skip button's reveal would fail on the closed window.
    EXPECT_THAT(states.entered, ElementsAre("StartGameState", "StartGameState"));
}

TEST_F(MatchScreensTest, AVictimMovesAndLooksDuringTheCountdown) {
    StartCountdown();
    Vec2 turned;
    Services().Resolve<InputHandler>().OnRotate.Subscribe(this, [&](Vec2 by) { turned += by; });
    const std::vector<Vec2> overLabels{Middle, {100, 600}, {640, 670}, {1180, 670}, {640, 70}};
    for (const Vec2 pixel : overLabels) {
        Down(pixel);
        Move(pixel + Vec2{20, 0});
        Up(pixel + Vec2{20, 0});
    }
    // Five drags of 20 pixels to the right add up to 100, so not one of the labels may swallow the
    // touch that begins on it.
    EXPECT_EQ(turned, Vec2(100, 0));
    // This press is deliberately not released: the joystick must still be held when the countdown
    // gives way to the match.
    Down({150, 150});
    EXPECT_TRUE(Named<Engine::Joystick>("Joystick").IsHeld());
    EXPECT_EQ(TextOf("Number"), "3");
    EXPECT_FALSE(IsShown("Timer"));

    RunSeconds(3.0);
    EXPECT_TRUE(Named<Engine::Joystick>("Joystick").IsHeld());
    EXPECT_EQ(TextOf("Timer/Value"), "00:59");
    EXPECT_FALSE(screens->IsOpened<PrepareGameScreenData>() || IsShown("HunterStart"));
    EXPECT_THAT(states.entered, ElementsAre("GameplayState"));
}

TEST_F(MatchScreensTest, AHuntersControlsAppearWhenTheCountdownEnds) {
    isHunter = true;
    StartCountdown();
    // The number falls from 3 by one each second, so it reads 1 after 2.5 seconds. The next 0.6
    // seconds pass the end at 3.0.
    RunSeconds(2.5);
    EXPECT_EQ(TextOf("Number"), "1");
    EXPECT_FALSE(IsShown("Joystick") || IsShown("InvisibleJoystick") || IsShown("BoosterRow"));
    RunSeconds(0.6);
    EXPECT_TRUE(IsShown("Joystick") && IsShown("BoosterRow") && IsShown("HunterStart"));
    EXPECT_FALSE(IsShown("Tasks"));

    // A dropped key alone must not announce the passed level; only the event raised after it does.
    events.KeyDropped.Execute();
    EXPECT_FALSE(IsShown("LevelPassed"));
    events.LevelPassed.Execute();
    EXPECT_TRUE(IsShown("LevelPassed"));
    RunSeconds(3.0);
    EXPECT_FALSE(IsShown("LevelPassed") || IsShown("HunterStart"));
}

TEST_F(MatchScreensTest, AContinuedMatchKeepsItsTicksAndCrossesAndANewOneDoesNot) {
    StartCountdown();
    RunSeconds(3.1);
    // Taken while the HUD is open. If closing it left its handler behind, the count after
    // reopening would be higher.
    const int listeners = repairs.OnItemRepairFinished.HandlerCount();
    repairs.OnItemRepairFinished(Lever);
    repairs.OnItemRepairFinished(Door);
    health.OnUnitDied(Bot);
    health.OnUnitDied(Hunter);

    Continue();
    EXPECT_EQ(TextOf("Timer/Value"), "00:19");
    // The two finished repairs complete only the second of the two tasks. Likewise two units died,
    // but only the bot has a cross, since the hunter is not among the victims shown.
    EXPECT_THAT(Ticks(), ElementsAre(false, true));
    EXPECT_TRUE(IsShown("Victim2/Cross"));
    EXPECT_FALSE(IsShown("Victim1/Cross") || IsShown("Victim3"));
    EXPECT_EQ(repairs.OnItemRepairFinished.HandlerCount(), listeners);

    screens->Close<HUDScreenData>();
    // The same screens serve the next match, so marks from the last one must be cleared when it
    // starts.
    StartCountdown();
    EXPECT_THAT(Ticks(), ElementsAre(false, false));
    EXPECT_FALSE(IsShown("Victim2/Cross"));
}

TEST_F(MatchScreensTest, OnlyTheFirstTimeOutMayBeContinued) {
    auto& tracker = Services().Resolve<GameResultTracker>();
    screens->OpenScreen(HUDScreenData(false));
    tracker.Lost(LoseCause::Death);
    tracker.Lost(LoseCause::Time);
    Continue();
    tracker.Lost(LoseCause::Time);
    screens->Close<HUDScreenData>();
    tracker.Lost(LoseCause::Death);
    // Four losses give three states. Death ends the game finally, the first time-out offers to
    // continue, and the time-out after continuing is final. The last loss comes after the HUD has
    // closed and enters nothing.
    EXPECT_THAT(states.entered,
                ElementsAre("FiniteGameOverState", "TimeIsUpGameOverState", "FiniteGameOverState"));
}

TEST_F(MatchScreensTest, TheRepairRingFollowsEachRepairEvenRightAfterAnother) {
    screens->OpenScreen(HUDScreenData(false));
    repairs.OnItemRepairStarted(Fuse);
    repairs.OnItemRepairFinished(Fuse);
    RunSeconds(0.5);
    EXPECT_TRUE(IsShown("RepairFill/Done"));

    repairs.OnItemRepairStarted(Lever);
    repairs.OnItemRepairProgressChanged(Lever, 0.4f);
    // A finished ring hides itself between 0.5 and 1.1 seconds after the repair. This wait goes
    // beyond that moment for the fuse, so a hide still pending from it would wrongly remove the
    // lever's ring.
    RunSeconds(1.0);
    EXPECT_TRUE(IsShown("RepairFill/Working"));
    EXPECT_EQ(Named<Engine::Image>("RepairFill/Fill").FillAmount(), 0.4f);
    repairs.OnItemRepairInterrupted(Lever);
    EXPECT_FALSE(IsShown("RepairFill"));

    repairs.OnItemRepairStarted(Lever);
    repairs.OnItemRepairFinished(Lever);
    RunSeconds(1.1);
    EXPECT_FALSE(IsShown("RepairFill"));
}

TEST_F(MatchScreensTest, ATutorialStepLeavesOnlyItsBoosterToTapAndItsDimmingEndsWithIt) {
    screens->OpenScreen(HUDScreenData(false));
    std::string tapped;
    const auto booster = [&](char letter, int count) {
        // The letter is captured by value because the callback outlives this call and its
        // parameter, while the string it appends to lives until the test ends.
        return SetupPowerUpButtonModel(nullptr, "", "", count, [&, letter] { tapped += letter; });
    };
    Named<GameplaySelectPowerUpsView>("BoosterRow")
        .Load({booster('a', 1), booster('b', 1), booster('c', 0)});
    const auto tapAll = [this] {
        for (const char* button : {"Booster1", "Booster2", "Booster3"}) {
            TapOn(button);
        }
    };

    auto& tutorial = Services().Resolve<PowerUpsTutorial>();
    tutorial.OnStepActivated(0, "Try it");
    tapAll();
    // All three buttons are tapped, but the step for index 0 lets only the first one through.
    EXPECT_EQ(tapped, "a");
    tutorial.OnNextStepBegan();
    tutorial.OnCompleted(3);
    tapAll();
    // With the tutorial over, the second round adds "ab" to the earlier "a". The third booster has
    // a count of 0 and never reacts.
    EXPECT_EQ(tapped, "aab");
    EXPECT_FALSE(IsShown("Hint1"));

    portals.OnUnitEnteredOnPortal(Player);
    // The row depends on the player alone, so a bot leaving a portal must not bring it back.
    portals.OnUnitExitedFromPortal(Bot);
    EXPECT_FALSE(IsShown("BoosterRow"));
    portals.OnUnitExitedFromPortal(Player);
    EXPECT_TRUE(IsShown("BoosterRow"));
}

TEST_F(MatchScreensTest, EachKindOfBoosterHasOneTimer) {
    screens->OpenScreen(HUDScreenData(false));
    PowerUpView& view = Named<PowerUpView>("RunningBoosters");
    view.Activate(PowerUpType::Speed, "5", nullptr);
    view.Activate(PowerUpType::Speed, "9", nullptr);
    // No booster of this kind is running, so setting its time must not create a timer. The second
    // Speed activation reuses the first timer and replaces "5" with "9".
    view.SetTime(PowerUpType::XRay, "1");
    EXPECT_EQ(view.GetComponentsInChildren<PowerUpTimer>().size(), 1u);
    EXPECT_EQ(TextOf("PowerUpTimer/Value"), "9");
    view.Deactivate(PowerUpType::Speed);
    // Deactivating a kind that is no longer running must do nothing.
    view.Deactivate(PowerUpType::Speed);
    EXPECT_THAT(view.GetComponentsInChildren<PowerUpTimer>(), IsEmpty());
}

TEST_F(MatchScreensTest, PlayOnALockedLevelOnlyWarns) {
    struct Levels final : ILevelService {
        bool TrySetLevelData(GameMode role, int, int levelIndex) override {
            // Only the hunter's level at index 0 can be set, so the first tap succeeds and the tap
            // after the new setup is refused.
            return role == GameMode::Hunter && levelIndex == 0;
        }
    } levels;
    testing::NiceMock<Mocks::ChapterService> chapters;
    PlayButtonWidgetService service(levels, states, chapters);
    auto& view = Add(R"({"template": "templates/ui/widgets/plain_button.json",
                         "components": {"PlayButtonView": {"role": "Hunter", "button": "."}}})")
                     .RequireComponent<PlayButtonView>();
    service.Register(view);
    Tap(Middle);
    service.TrySetup(view, PlayButtonWidgetData(3));
    Tap(Middle);
    EXPECT_THAT(states.entered, ElementsAre("LoadLevelState"));
    // The refused tap leaves this one warning and adds no second state to the list.
    EXPECT_THAT(TakeWarnings(), ElementsAre("Can't set level"));
}

}  // namespace
}  // namespace Game

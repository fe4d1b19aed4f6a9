// The game's states and rules, on the real content. Time-outs, kills and repairs are brought about
// through the services, so that each case takes a moment; tests/play/ plays them by hand.
#include "app/lobby_test.h"
#include "flow/ad_rewards/game_over_rewards.h"
#include "flow/ad_rewards/victory_multiplier_reward.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/levels/level_service.h"
#include "flow/levels/levels_manager.h"
#include "flow/levels/levels_progression_storage.h"
#include "flow/progression/level_progression_holder.h"
#include "flow/rules/game_result_tracker.h"
#include "flow/states/game_states.h"
#include "flow/wallet/player_data_storage.h"
#include "foundation/saves/data_saver.h"
#include "gameplay/gameplay_events.h"
#include "gameplay/post_processing/post_processor_service.h"
#include "gameplay/power_ups/power_ups_data_storage.h"
#include "gameplay/power_ups/power_ups_holder.h"
#include "gameplay/repair/repair_item_service.h"
#include "ui/controls/button.h"
#include "ui/framework/screens_service.h"
#include "ui/power_ups/power_up_button.h"
#include "ui/screens/daily_reward/daily_reward_screen_data.h"
#include "ui/screens/lobby/lobby_screen_data.h"
#include "ui/screens/result/defeat_screen_data.h"
#include "ui/screens/result/time_is_up_screen_data.h"
#include "ui/screens/result/victory_screen_data.h"
#include "units/attack/attack_response.h"
#include "units/core/unit_service.h"
#include "units/enemies/enemy_service.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_service.h"
#include "units/status/unit_invisible_service.h"
#include "units/status/unit_key_service.h"

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The waits return a bool, so each test chooses whether a failure ends it (ASSERT_TRUE) or is only
// noted (EXPECT_TRUE).
class GameFlowTest : public LobbyTest {
protected:
    // Looks at the current state at each check, so a state that is entered and left between two
    // checks goes unnoticed.
    template <class TState>
    [[nodiscard]] bool Reaches() {
        return RunUntil(&IsIn<TState>);
    }

    // Waits for the screen instead of the state: the tests find VictoryState current straight
    // after its event, but still give its screen time to open.
    template <class TScreenData>
    [[nodiscard]] bool Opens() {
        return RunUntil([] { return Get<IScreensService>().IsOpened<TScreenData>(); });
    }

    // Returns as soon as loading has been asked for, so callers wait for the state they want. It
    // returns void because ASSERT_TRUE needs that, and a failure there leaves this helper but not
    // the calling test.
    static void LoadFirstLevel(GameMode role) {
        Get<IScreensService>().Close<DailyRewardScreenData>();  // It covers the play buttons.
        ASSERT_TRUE(Get<ILevelService>().TrySetLevelData(role, 0, 0));
        // Lets the match start without a choice of booster. Tests that want to stop at
        // SelectPowerUpState enter LoadLevelState themselves instead.
        Get<IGameStateMachine>().TryGetState<SelectPowerUpState>()->SetCanSkip(true);
        Enter<LoadLevelState>();
    }

    // Throws because an assertion would only leave this helper, and the test would go on without a
    // match. GoogleTest turns the exception into a failure of the test.
    void StartMatch(GameMode role) {
        LoadFirstLevel(role);
        if (!Reaches<GameplayState>()) {
            throw std::runtime_error("The match did not start");
        }
    }

    // Asks for the living units afresh at each turn, so a killed unit must have left the list by
    // then. It also relies on the hunter not being the last in it. The count must not exceed the
    // victims left, since back() on an empty list is undefined.
    static void KillVictims(int count) {
        for (int i = 0; i < count; ++i) {
            Kill(Get<IUnitHealthService>().AliveUnits().back());
        }
    }
    /// Whether the hunter kills a player who is kept right in front of it.
    bool HunterIsDeadly() {
        auto& navigation = Get<IUnitNavigationService>();
        // The check itself moves the player, 0.8 ahead of wherever the hunter faces at that
        // moment. A hunter that turns or walks between two checks therefore cannot lose its
        // target.
        const auto isDead = [&] {
            const Vec3 ahead = Get<IUnitRotationService>().GetRotation(Hunter()) * Vec3::Forward;
            navigation.SetPosition(Player(), navigation.GetPosition(Hunter()) + ahead * 0.8f);
            return !Get<IUnitHealthService>().IsAlive(Player());
        };
        // A hunter that does not strike uses up this whole limit, so a false answer means that it
        // had ample time.
        return RunUntil(isDead, 15.0);
    }
};

TEST_F(GameFlowTest, OnlyTheFirstRunIsAFirstLaunch) {
    const auto isFirstLaunch = [] {
        return Get<IGameStateMachine>().TryGetState<InitializeState>()->IsFirstLaunch();
    };
    EXPECT_TRUE(Opens<LobbyScreenData>());
    EXPECT_TRUE(isFirstLaunch());

    // The saved data outlives the restart, and that is what the second run is judged by. The
    // lambda resolves the state anew, because the first run's services are gone.
    Restart();
    Boot();
    EXPECT_FALSE(isFirstLaunch());
}

TEST_F(GameFlowTest, ALockedLevelIsRefused) {
    EXPECT_FALSE(Get<ILevelService>().TrySetLevelData(GameMode::Hunter, 0, 1));
    // The refused call asked for the hunter's role, so this shows that a refusal does not change
    // the role halfway.
    EXPECT_FALSE(Get<IPlayerService>().IsHunter());
    EXPECT_EQ(Get<LevelsManager>().LoadLevelSceneName(), "");
}

TEST_F(GameFlowTest, AVictimsTasksGiveTheKeyButOnlyTheHiddenRoomWins) {
    StartMatch(GameMode::Victim);
    auto& items = Get<IRepairItemService>();
    auto& tracker = Get<GameResultTracker>();
    const std::vector<RepairItemId> tasks = items.RepairItemsForPlayer();
    // The player's list holds the counted tasks and then the door: with five tasks it has six
    // entries, and tasks[5] is the door.
    ASSERT_EQ(int(tasks.size()), tracker.TotalTasksCount() + 1);  // The door is last.

    // The same item is reported twice on purpose, and below it may tick one task only.
    items.OnItemRepairFinished(tasks[0]);
    items.OnItemRepairFinished(tasks[0]);
    // Items that belong to the other victims are finished too. They must not count for the player,
    // so just the first of the five tasks is ticked afterwards.
    for (const RepairItemId item : items.RepairItems()) {
        if (!items.IsAvailableForPlayer(item)) {
            items.OnItemRepairFinished(item);
        }
    }
    EXPECT_THAT(tracker.TasksCompleted(), ElementsAre(true, false, false, false, false));

    // Starts at 1 because tasks[0] is done, and stops before the door: with five tasks it finishes
    // indexes 1 to 4.
    for (int i = 1; i < tracker.TotalTasksCount(); ++i) {
        items.OnItemRepairFinished(tasks[std::size_t(i)]);
    }
    // Leaves time for a victory that must not come: with all tasks done the player holds the key,
    // but the match goes on.
    RunSeconds(1);
    EXPECT_TRUE(Get<IUnitKeyService>().HasKey(Player()));
    EXPECT_TRUE(IsIn<GameplayState>());

    // Raised by hand, in place of walking the player through the door.
    Get<GameplayEvents>().HiddenRoomEntered.Execute();
    EXPECT_TRUE(IsIn<VictoryState>());
    RunSeconds(1.1);

    // From here on the values come from a new run, so they prove that the key, the unlocked level
    // and the count were saved, not merely held in memory.
    Restart();
    Boot();
    EXPECT_EQ(Get<PlayerDataStorage>().GetValue(ConsumableType::Key), 1);
    EXPECT_TRUE(Get<ChaptersLevelsDataHolder>().IsLevelUnlocked(1));
    EXPECT_EQ(Get<LevelsProgressionStorage>().GetLevelsCompletedCount(ItemCategory::Victim), 1);
}

TEST_F(GameFlowTest, AHunterNeedsThreeKillsAtTheTimeOutOrElseAllFive) {
    int passCount = 0;
    // Counts over all three matches below. The first is lost and the other two are won, which
    // makes two.
    Get<GameplayEvents>().LevelPassed.Subscribe(this, [&] { ++passCount; });

    StartMatch(GameMode::Hunter);
    // Two kills tick two of the five tasks, one short of the three that win at the time-out.
    KillVictims(2);
    EXPECT_THAT(Get<GameResultTracker>().TasksCompleted(),
                ElementsAre(false, false, false, true, true));
    TimeOut();
    EXPECT_TRUE(IsIn<TimeIsUpGameOverState>());
    EXPECT_EQ(passCount, 0);
    ASSERT_TRUE(Opens<TimeIsUpScreenData>());
    // Leaves the result by hand, so that the next match starts from the lobby.
    Enter<LobbyState>();

    StartMatch(GameMode::Hunter);
    // Three kills are enough, but the win comes with the time-out and not with the third kill.
    KillVictims(3);
    TimeOut();
    EXPECT_TRUE(IsIn<VictoryState>());
    ASSERT_TRUE(Opens<VictoryScreenData>());
    Enter<LobbyState>();
    EXPECT_EQ(Get<ChaptersLevelsDataHolder>().CurrentLevelNumber(), 1) << "after a first win";

    StartMatch(GameMode::Hunter);
    // A fourth kill, though past the three needed at a time-out, must not end a match whose clock
    // still runs. The fifth ends it at once, without a time-out.
    KillVictims(4);
    EXPECT_TRUE(IsIn<GameplayState>());
    KillVictims(1);
    EXPECT_TRUE(IsIn<VictoryState>());
    ASSERT_TRUE(Opens<VictoryScreenData>());
    Enter<LobbyState>();

    EXPECT_EQ(passCount, 2);
    EXPECT_EQ(Get<ChaptersLevelsDataHolder>().CurrentLevelNumber(), 2) << "after a second win";
    // Two matches were won but one key was paid: the win by time-out brings none, and the win by
    // killing all five brings one.
    EXPECT_EQ(Get<PlayerDataStorage>().GetValue(ConsumableType::Key), 1) << "of the last kill";
    EXPECT_EQ(Get<LevelsManager>().TotalGamesPlayed(), 3);
    EXPECT_EQ(Get<LevelsManager>().TotalLevelsFinished(), 4);
}

TEST_F(GameFlowTest, TheMultiplierPaysItsCoinsAndOneKeyBeforeTheLobby) {
    StartMatch(GameMode::Victim);
    Get<GameplayEvents>().HiddenRoomEntered.Execute();
    ASSERT_TRUE(Opens<VictoryScreenData>());

    auto& reward = Get<VictoryMultiplierReward>();
    // The amount comes from a function that the victory screen would otherwise supply. As the
    // stored coins must be exactly 137 later, the victory itself may not add any.
    reward.SetGetRewardFunc([] { return 137; });
    reward.TryGetReward();
    // Nothing here enters the lobby by hand: taking the reward has to lead there.
    ASSERT_TRUE(Reaches<LobbyState>());

    // The restart follows as soon as the lobby is reached, so the payment must have been stored by
    // then. The key must be 1, neither multiplied nor paid a second time.
    Restart();
    Boot();
    EXPECT_EQ(Get<PlayerDataStorage>().GetValue(ConsumableType::Coins), 137);
    EXPECT_EQ(Get<PlayerDataStorage>().GetValue(ConsumableType::Key), 1);
}

TEST_F(GameFlowTest, ADeathIsFinalAndItsAdPaysAKeyAndLeadsToAnEmptyLobby) {
    StartMatch(GameMode::Victim);
    Kill(Player());
    // A death goes straight to the final state, whereas a first time-out goes to
    // TimeIsUpGameOverState, from which the match can be continued.
    EXPECT_TRUE(IsIn<FiniteGameOverState>());
    ASSERT_TRUE(Opens<DefeatScreenData>());

    Get<GameOverGetKeyReward>().TryGetReward();
    ASSERT_TRUE(Reaches<LobbyState>());
    // Gives the lobby a few frames to clear the match away before the player, the enemies and the
    // level are looked for.
    RunFrames(5);
    EXPECT_EQ(Get<PlayerDataStorage>().GetValue(ConsumableType::Key), 1);
    EXPECT_FALSE(Get<IPlayerService>().HasPlayer());
    EXPECT_TRUE(Get<IEnemyService>().Enemies().empty());
    EXPECT_FALSE(Get<LevelsManager>().CurrentLevel);
}

TEST_F(GameFlowTest, AMatchIsContinuedOnceAndCountsAsOne) {
    for (const GameMode role : {GameMode::Victim, GameMode::Hunter}) {
        // Read anew for each role, because the second round starts with the first one's match
        // already counted.
        const int finishedBefore = Get<LevelsManager>().TotalLevelsFinished();
        StartMatch(role);
        TimeOut();
        ASSERT_TRUE(Opens<TimeIsUpScreenData>());
        Get<TimeIsUpContinueGameplayReward>().TryGetReward();
        ASSERT_TRUE(Reaches<ContinueGameplayState>());
        RunSeconds(0.5);
        // After a continue the player is invisible for a while as a victim, but not as a hunter.
        EXPECT_EQ(Get<IUnitInvisibleService>().IsInvisible(Player()), role == GameMode::Victim);

        // The one continue is used up, so this time-out is final. The second round may continue
        // again, which shows that the limit holds for a match and not for a run.
        TimeOut();
        EXPECT_TRUE(IsIn<FiniteGameOverState>());
        ASSERT_TRUE(Opens<DefeatScreenData>());
        Enter<LobbyState>();
        EXPECT_EQ(Get<LevelsManager>().TotalLevelsFinished(), finishedBefore + 1);
    }

    // The report is that of the last match, the hunter's, yet its count of continues is 2: one
    // from each round.
    const auto& report = Get<LevelProgressionHolder>().GetFinishLevelProgressionData();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->LevelName, "offices_1_Seek");
    EXPECT_EQ(report->LevelResult, "lose");
    EXPECT_EQ(report->Continue, 2) << "both roles count together";
}

TEST_F(GameFlowTest, TheHunterIsHarmlessBehindAResultAndDeadlyAgainAfterAContinue) {
    StartMatch(GameMode::Victim);
    TimeOut();
    // This also sets up the second half: the same helper with the same limit must succeed after
    // the continue, so the hunter's failure here is not due to the player's place.
    EXPECT_FALSE(HunterIsDeadly());

    // Entered directly, since the reward that normally leads here is covered by another test.
    Enter<ContinueGameplayState>();
    EXPECT_TRUE(HunterIsDeadly());
    EXPECT_TRUE(IsIn<FiniteGameOverState>());
}

TEST_F(GameFlowTest, NothingIsRepairedBehindAResultButAgainAfterAContinue) {
    StartMatch(GameMode::Victim);
    auto& items = Get<IRepairItemService>();
    const auto tasksDone = [] { return Get<GameResultTracker>().TasksCompletedCount(); };
    const RepairItemId task = items.RepairItemsForPlayer().front();
    const Vec3 front = items.GetPosition(task);
    const Vec3 offset = front - items.GetUiPoint(task);
    // The level direction from the item towards the place where one stands to repair it. With the
    // front at (2, 0, 3) and the UI point at (2, 1, 2), the offset is (0, -1, 1) and outward is
    // (0, 0, 1).
    const Vec3 outward = Vec3(offset.x, 0.0f, offset.z).Normalized();
    const auto face = [](Vec3 direction) {
        Get<IUnitRotationService>().SetRotation(Player(), Quat::LookRotation(direction));
    };

    Get<IUnitNavigationService>().SetPosition(Player(),
                                              Vec3(front.x, 0.0f, front.z) + outward * 0.2f);
    // Turns the player's back on the item, so that the repair does not begin before the time-out.
    face(outward);
    RunSeconds(0.5);
    TimeOut();
    // At some heading of the player, the result's camera has the item in its centre.
    for (float angle = -180.0f; angle < 180.0f; angle += 20.0f) {
        // Tries 18 headings, from -180 to 160 degrees in steps of 20, each for three seconds.
        face(Quat::Euler(0.0f, angle, 0.0f) * outward);
        RunSeconds(3);
    }
    EXPECT_EQ(tasksDone(), 0);

    Enter<ContinueGameplayState>();
    face(-outward);
    // Three seconds of facing the item are enough once play goes on, which is as long as each
    // heading had above. The zero there was thus not for want of time.
    EXPECT_TRUE(RunUntil([&] { return tasksDone() == 1; }, 3.0));
}

TEST_F(GameFlowTest, ABoosterFromTheStockGoesToThePlayerWhoeverElseStandsThere) {
    StartMatch(GameMode::Victim);
    auto& navigation = Get<IUnitNavigationService>();
    const Vec3 place = navigation.GetPosition(Player());
    // Crowds the other victims onto the player's spot, so that several units could claim the
    // booster. The hunter stays away, as next to the player it could end the match.
    for (const UnitId other : Get<IEnemyService>().Enemies()) {
        if (other != Hunter()) {
            navigation.SetPosition(other, place);
        }
    }
    Get<PowerUpsHolder>().CreatePowerUp(PowerUpType::Invisibility, place, Quat::Identity);
    RunSeconds(0.2);
    EXPECT_TRUE(Get<IUnitInvisibleService>().IsInvisible(Player()));
}

TEST_F(GameFlowTest, TheBoosterWindowGrantsOneBoosterOnly) {
    // Adds up all the victim's boosters, so the test need not know which one the window offers.
    const auto stock = [] {
        int count = 0;
        for (const PowerUpInfo& info : Get<PowerUpsHolder>().GetPowerUps(GameMode::Victim)) {
            count += Get<PowerUpsDataStorage>().GetCount(info.type);
        }
        return count;
    };
    // Does not use LoadFirstLevel, which would have the window skipped.
    Get<ILevelService>().TrySetLevelData(GameMode::Victim, 0, 0);
    Enter<LoadLevelState>();
    ASSERT_TRUE(Reaches<SelectPowerUpState>());
    RunSeconds(1);
    const int before = stock();
    auto* button =
        Engine::FindObjectOfType<PurchasePowerUpButton>()->GetComponentInChildren<Button>();

    // The window stays for half a second after the ad.
    for (int tap = 0; tap < 2; ++tap) {
        // A tap is a press and a release. The second one comes 0.2 seconds after the first, while
        // the window is still there, and must not grant another booster.
        button->OnPointerDown({});
        button->OnPointerUp({});
        RunSeconds(0.2);
    }
    ASSERT_TRUE(Reaches<StartGameState>());
    EXPECT_EQ(stock(), before + 1);
}

TEST_F(GameFlowTest, AVictoryLeavesNoVignetteOverTheLobby) {
    StartMatch(GameMode::Victim);
    // Makes sure that a match has a volume at all, or else its absence at the end would prove
    // nothing.
    EXPECT_TRUE(Engine::FindObjectOfType<Engine::Volume>());
    Get<GameplayEvents>().HiddenRoomEntered.Execute();
    ASSERT_TRUE(Opens<VictoryScreenData>());
    Enter<LobbyState>();
    EXPECT_FALSE(Engine::FindObjectOfType<Engine::Volume>());
}

TEST_F(GameFlowTest, ALevelThatCannotBeLoadedLeadsBackToTheLobby) {
    // A reference into the live settings, so a new scene name takes effect at the next load.
    LevelInfo& level = Get<LevelsManager>().settings->sets[0].levels[0];
    const std::string soundLevel = level.sceneName;
    // Three ways to fail: "nowhere" has no file, "offices_2" is not valid JSON, and "offices_3" is
    // valid but describes nothing.
    Engine::Content::Get().Add("levels/offices_2.json", "{");
    Engine::Content::Get().Add("levels/offices_3.json", "{}");

    for (const char* name : {"nowhere", "offices_2", "offices_3"}) {
        SCOPED_TRACE(name);
        level.sceneName = name;
        LoadFirstLevel(GameMode::Victim);
        ASSERT_TRUE(Reaches<LobbyState>());
        EXPECT_TRUE(Get<IScreensService>().IsOpened<LobbyScreenData>());
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(std::string("Can't load level ") + name)));
    }

    // With the name restored a match must start, which shows that the failed loads left nothing in
    // its way. StartMatch throws if it does not.
    level.sceneName = soundLevel;
    StartMatch(GameMode::Victim);
}

TEST_F(GameFlowTest, OnlyAMatchLeftInTheBackgroundIsReportedAsClosed) {
    const auto storedResult = [] {
        return DataSaver::Get<FinishLevelProgressionData>().LevelResult;
    };
    GetRuntime().SetPaused(true);
    EXPECT_EQ(storedResult(), "");
    GetRuntime().SetPaused(false);

    // The result is stored at the pause, before anyone knows whether the game will come back.
    // Coming back withdraws it.
    StartMatch(GameMode::Victim);
    GetRuntime().SetPaused(true);
    EXPECT_EQ(storedResult(), "game_closed");
    GetRuntime().SetPaused(false);
    EXPECT_EQ(storedResult(), "");

    // This time the game ends while paused, so the stored result stays for the next launch to
    // find.
    GetRuntime().SetPaused(true);
    Restart();
    EXPECT_EQ(storedResult(), "game_closed");
    Boot();
    EXPECT_EQ(storedResult(), "") << "once it has been sent";
}

TEST_F(GameFlowTest, TheGameCanQuitInAnyState) {
    // Each entry leaves the game at another point: loading, starting, choosing a booster, behind a
    // defeat and just after a time-out. An assertion that fails inside one leaves that lambda
    // only, and the loop goes on.
    const std::function<void()> waysIn[] = {
        [&] { LoadFirstLevel(GameMode::Victim); },
        [&] {
            LoadFirstLevel(GameMode::Hunter);
            ASSERT_TRUE(Reaches<StartGameState>());
        },
        [&] {
            Get<ILevelService>().TrySetLevelData(GameMode::Victim, 0, 0);
            Enter<LoadLevelState>();
            ASSERT_TRUE(Reaches<SelectPowerUpState>());
        },
        [&] {
            StartMatch(GameMode::Victim);
            Kill(Player());
            ASSERT_TRUE(Opens<DefeatScreenData>());
        },
        [&] {
            StartMatch(GameMode::Hunter);
            TimeOut();
        },
    };
    for (const auto& wayIn : waysIn) {
        wayIn();
        Restart();
        // Taken before the next launch, so that errors from shutting down are not mixed with those
        // of starting up.
        EXPECT_THAT(TakeErrors(), ElementsAre());
        Boot();
    }
}

}  // namespace
}  // namespace Game

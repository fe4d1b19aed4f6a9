/*
 * Plays matches in both roles through the play-test driver and checks how they end, what they pay
 * and what they unlock. Outcomes are read from the driver's status and from the game's services,
 * mostly by way of the number of victims still alive. The last tests relaunch the game to check
 * saved progress and repeatability.
 */
#include "flow/chapters/chapter_service.h"
#include "flow/rules/game_result_tracker.h"
#include "play/game_test.h"
#include "playtest/bot.h"
#include "playtest/steering.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_navigation_service.h"

namespace Game {
namespace {

class MatchTest : public Testing::GameTest {
protected:
    int LivingVictims() const { return int(Service<IUnitHealthService>().AliveUnits().size()); }

    /// Stands facing into the nearest wall, where no victim can walk into the hunter's reach.
    void WaitOutTheMatch() {
        Play("stick 0 1\nwait 8\nstick 0 0");
        // A match lasts about a minute, so 70 seconds leaves room for it to end by itself.
        ASSERT_TRUE(Session().WaitUntil([&] { return !Session().IsMatchRunning(); }, 70.0f));
    }
};

TEST_F(MatchTest, AVictimWhoWalksIntoTheHunterDiesAndEarnsNothing) {
    Play("lobby\nplay 1 1 victim");
    Playtest::Steering steering(Fingers());
    const UnitId hunter = Service<IHunterService>().Units().at(0);
    while (Session().IsMatchRunning()) {
        // The position is asked for again before every step, because the hunter moves while the
        // player walks towards it.
        steering.Walk(Service<IUnitNavigationService>().GetPosition(hunter));
        Session().Step();
    }
    EXPECT_EQ(Service<GameResultTracker>().LoseCause(), LoseCause::Death);

    Play("until DefeatScreenData 2\nlobby\nexpect keys == 0");
    // The loss leaves level 2 locked, so the play command fails and Play throws.
    EXPECT_THROW(Play("play 1 2 victim"), std::runtime_error);
}

TEST_F(MatchTest, FiveKillsEndTheMatchEarlyAndALevelsKeyPaysOnce) {
    int sweeps = 0;
    // The bot does not have to kill all five every time. Up to 12 matches are allowed for two full
    // sweeps, and only sweeps are checked.
    for (int tries = 0; sweeps < 2 && tries < 12; ++tries) {
        Play("lobby");
        const double coins = Session().Status()["coins"].AsNumber();
        Play("play 1 1 hunter");
        const float start = Engine::Time::Now();
        Play("autoplay");
        if (LivingVictims() == 0) {
            ++sweeps;
            EXPECT_LT(Engine::Time::Now() - start, 60.0f);
            // The second sweep must find one key as well, since the level's key is paid once,
            // while the coins grow with each win.
            Play("expect state == VictoryState\nlobby\nexpect keys == 1");
            EXPECT_GE(Session().Status()["coins"].AsNumber(), coins + 75);
        }
    }
    EXPECT_EQ(sweeps, 2);
}

TEST_F(MatchTest, AHunterWithThreeKillsWinsAtTheTimeOut) {
    Play("lobby\nplay 1 1 hunter");
    // Two of five victims left means three kills, enough to win. The bot stops there and the clock
    // decides the match.
    Playtest::PlayMatch(Session(), Fingers(), [&] { return LivingVictims() <= 2; });
    WaitOutTheMatch();

    EXPECT_GT(LivingVictims(), 0);
    Play("expect state == VictoryState\nexpect time > 60\nlobby\nexpect coins >= 45");
}

TEST_F(MatchTest, AHunterWithFewerKillsRunsOutOfTime) {
    Play("lobby\nplay 1 1 hunter");
    WaitOutTheMatch();

    // More than two alive means fewer than three kills, so this time-out is a loss.
    EXPECT_GT(LivingVictims(), 2);
    Play("until TimeIsUpScreenData 2\nlobby\nexpect keys == 0");
}

TEST_F(MatchTest, TheKeysOfTheFirstChapterUnlockTheSecond) {
    for (int level = 1; level <= 5; ++level) {
        Play(Engine::Format("win 1 {0} victim", level));
    }
    Play("lobby");
    // The relaunch keeps the data folder, so the second chapter has to open from saved progress.
    // The script's chapter 2 is index 1.
    Relaunch();
    Play("lobby\nplay 2 1 victim");
    EXPECT_EQ(Service<IChapterService>().CurrentChapterIndex(), 1);
}

TEST_F(MatchTest, TheSameSeedAndScriptGiveTheSameGame) {
    const auto playWithSeed = [&](int seed) {
        Relaunch([&](Engine::RuntimeSettings& settings) {
            settings.seed = seed;
            // Without a data folder, a run cannot pick up the progress of the run before it, which
            // would change the result.
            settings.dataFolder.clear();
        });
        Play("lobby\nplay 1 1 victim\nautoplay\nwait 3");
        return Session().Status().Dump();
    };
    const std::string first = playWithSeed(7);
    // The run with seed 8 comes between the two with seed 7. It shows that the seed matters and
    // that another game in between does not disturb the repeat.
    EXPECT_NE(playWithSeed(8), first);
    EXPECT_EQ(playWithSeed(7), first);
}

}  // namespace
}  // namespace Game

/*
 * Claims rewards in the daily dialog and follows their icons until the value reaches the wallet.
 * The fixture binds the calendar and both flight configs, installs the screen, advances the
 * calendar and only then opens the dialog with models of that state. Claimed days spawn icons
 * under "Rewards", and coins or keys are credited as these land, so tests count that object's
 * children to see what is still owed. The open days are worth 95 + 30 = 125 coins and 2 keys in
 * total.
 */
#include "engine/core/application.h"
#include "ui/menu_test.h"
#include "ui/screens/daily_reward/daily_reward_screen_presenter.h"

namespace Game {
namespace {

/// Days 1 and 2 pay coins, day 3 pays keys, and all three are open.
class DailyRewardScreenTest : public MenuTest {
public:
    DailyRewardScreenTest() {
        Engine::Container& c = Services();
        c.BindInstance(Engine::ConfigReader::Read<DailyRewardsData>(Engine::Json::Parse(R"(
            {"weeks": [{"days": [{"reward": "95"}, {"reward": "30"},
                                 {"reward": "2", "rewardType": "Keys"}, {"reward": "1000"}]}]})")));
        c.Bind<DailyRewards>();
        c.BindReference(Named<CurrencyRewardContainer>("Rewards"));
        BindFlight("daily_coins_animation", "dailyRewardsAnimationConfig");
        BindFlight("daily_keys_animation", "dailyKeyRewardsAnimationConfig");
        InstallScreens<DailyRewardScreenFactory>(Pools);

        DailyRewards& calendar = c.Resolve<DailyRewards>();
        // Two calls are enough for three open days. Day 4 stays shut, and its 1000 would show at
        // once in the coin total if a tap on it were accepted.
        calendar.NextDay();
        calendar.NextDay();
        Open(DailyRewardScreenData(calendar.CreateItemsModels()));
    }

    void BindFlight(const std::string& file, const std::string& id) {
        const std::string path = "configs/currency/" + file + ".json";
        // Both configs have the same type, so only the id tells the coin flight from the key
        // flight.
        Services().BindInstance(Engine::LoadAsset<CurrencySenderAnimationConfig>(path)).WithId(id);
    }

    std::size_t IconsInFlight() const { return Find("Rewards").GetTransform().Children().size(); }

    // Leaves a half-paid state: some coins credited, the rest and both keys still in the air. A
    // failed ASSERT returns from this helper only, so the calling test would still go on.
    void ClaimAllAndLetOneCoinLand() {
        TapOn("Day1");
        ASSERT_TRUE(RunUntil([this] { return Coins() > 0; }));
        TapOn("Day2");
        TapOn("Day3");
        ASSERT_LT(Coins(), 125);
        ASSERT_EQ(Keys(), 0);
    }
};

TEST_F(DailyRewardScreenTest, CoinsArriveInSharesOnceForEachOpenDay) {
    for (const char* day : {"Day1", "Day1", "Day2", "Day4"}) {
        TapOn(day);
    }
    // Ten icons carry day 1 and six carry day 2; the second tap on day 1 and the tap on day 4 add
    // none.
    EXPECT_EQ(IconsInFlight(), 10u + 6u);
    ASSERT_TRUE(RunUntil([this] { return Coins() > 0; }));
    // 95 does not divide evenly by ten, so the first share is 10 and not 9.5. The later total of
    // 125 shows that rounding loses nothing.
    EXPECT_EQ(Coins(), 10);

    RunSeconds(4);
    EXPECT_EQ(Coins(), 125);
    EXPECT_EQ(TextOf("Coins/Value"), "125");
    EXPECT_TRUE(IsOpen<DailyRewardScreenData>());
}

TEST_F(DailyRewardScreenTest, KeysArriveTogetherAndCloseTheDialog) {
    TapOn("Day3");
    EXPECT_EQ(IconsInFlight(), 3u);
    // Three icons carry two keys, so the value is not split: the first change of the balance must
    // already be the full 2.
    ASSERT_TRUE(RunUntil([this] { return Keys() > 0; }));
    EXPECT_EQ(Keys(), 2);
    RunFrames();
    EXPECT_FALSE(IsOpen<DailyRewardScreenData>());
}

TEST_F(DailyRewardScreenTest, FlightsOutlastTheDialogAndPayOnceWhenKilled) {
    ClaimAllAndLetOneCoinLand();
    Tap({20, 20});
    EXPECT_FALSE(IsOpen<DailyRewardScreenData>());
    EXPECT_GT(IconsInFlight(), 0u);

    Engine::KillAllTweens();  // As on leaving the lobby.
    RunSeconds(4);
    // Killing the tweens, the time after it and quitting could each pay out the rest. The exact
    // totals below fail if any share is lost or paid twice.
    Engine::Application::Get().OnQuit();

    EXPECT_EQ(Coins(), 125);
    EXPECT_EQ(Keys(), 2);
    EXPECT_EQ(IconsInFlight(), 0u);
}

TEST_F(DailyRewardScreenTest, QuittingSavesWhatIsStillInFlight) {
    ClaimAllAndLetOneCoinLand();
    Restart();

    // A fresh storage reads what was saved, independent of the wallet that the test has been
    // using.
    const PlayerDataStorage saved(consumables);
    EXPECT_EQ(saved.GetValue(ConsumableType::Coins), 125);
    EXPECT_EQ(saved.GetValue(ConsumableType::Key), 2);
}

}  // namespace
}  // namespace Game

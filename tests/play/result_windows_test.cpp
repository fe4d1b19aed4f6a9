/*
 * Plays short scripted matches, reaches the windows that follow them, and checks what those
 * windows pay and where they lead. The fixture brings about a win or a time-out without relying on
 * luck; the tests then tap, watch or close an ad and compare the outcome with what was read
 * before. Coins arrive bit by bit, so a balance has to be read before its payout begins. An ad is
 * recognised by the game clock, which stands still while it runs.
 */
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "flow/rules/game_result_tracker.h"
#include "flow/wallet/player_data_storage.h"
#include "play/game_test.h"
#include "playtest/controls.h"
#include "providers/ads/local_ad_mediation.h"
#include "services/ads/advertising_service.h"
#include "ui/screens/result/result_screen_view.h"
#include "units/attack/attack_response.h"
#include "units/health/unit_health_service.h"
#include "units/player/player_service.h"

namespace Game {
namespace {

// This makes 15 coins a catch. The multiplied offers are 3 × 75 = 225 and 5 × 75 = 375.
constexpr int CoinsForFiveCatches = 75;

class ResultWindowsTest : public Testing::GameTest {
protected:
    /// Without the chase, so that the coins do not depend on the bot's luck.
    static void Catch(int victims) {
        auto& health = Service<IUnitHealthService>();
        // The list is asked for again before each hit, so that `back()` is a unit still alive. At
        // least `victims` units must be left.
        for (int i = 0; i < victims; ++i) {
            health.TryApplyDamage(
                {Service<IPlayerService>().PlayerId(), health.AliveUnits().back(), 1'000'000});
        }
    }

    void Win(int level = 1) {
        Play(Engine::Format("lobby\n play 1 {0} hunter", level));
        Catch(5);
    }

    void TimeOut() { Play("lobby\n play 1 1 hunter\n until TimeIsUpScreenData\n wait 2"); }

    // Trades the first time-out for a continued match, so the reward must be obtainable here. The
    // second time-out then ends in defeat.
    void TimeOutTwice() {
        TimeOut();
        Play("tap rewardButton\n until DefeatScreenData\n wait 2");
    }

    // The clock must stop within the first limit and run again within the second. A failed ASSERT
    // leaves this helper but not the test.
    void WatchAd() {
        ASSERT_TRUE(Session().WaitUntil([] { return Engine::Time::Scale() == 0.0f; }, 1.0f));
        ASSERT_TRUE(Session().WaitUntil([] { return Engine::Time::Scale() > 0.0f; }, 6.0f));
    }

    /// Taps both buttons for as long as the window is there.
    void HammerButtons() {
        // The limit of 200 rounds ends the loop if the window stays, so callers check afterwards
        // where the game went.
        for (int i = 0; i < 200 && Playtest::FindTouchPoint("menuButton"); ++i) {
            Fingers().TryTap("rewardButton");
            Fingers().TryTap("menuButton");
            ASSERT_GT(Engine::Time::Scale(), 0.0f) << "An ad has begun";
        }
    }

    static int Coins() { return Service<PlayerDataStorage>().GetValue(ConsumableType::Coins); }
    static int Keys() { return Service<PlayerDataStorage>().GetValue(ConsumableType::Key); }

    // Call it while the victory window is open. `std::stoi` throws if the label does not begin
    // with a number.
    static int OfferedCoins() {
        const auto* view = Engine::FindObjectOfType<VictoryScreenView>();
        return std::stoi(view->RewardButton().GetComponentInChildren<Engine::Text>()->GetText());
    }
};

TEST_F(ResultWindowsTest, TheMultiplierPaysWhatWasShownAtTheTapThoughTheCountIsNotOver) {
    Win();
    Play("until VictoryScreenData\n wait 0.3\n tap rewardButton\n expect texts lacks +75");
    const int offered = OfferedCoins();
    EXPECT_THAT(offered, testing::AnyOf(3 * CoinsForFiveCatches, 5 * CoinsForFiveCatches));
    // The tap is already made, but nothing is paid until the ad is over, so this is still the old
    // balance.
    const int coins = Coins();
    const int keys = Keys();

    WatchAd();
    Play("until LobbyState 3");
    EXPECT_EQ(Coins(), coins + offered);
    EXPECT_EQ(Keys(), keys + 1);
}

TEST_F(ResultWindowsTest, AClosedAdMultipliesNothingAndThePayoutThenComesOnce) {
    Win();
    Play("until VictoryScreenData\n wait 3\n expect texts has +75");
    const int coins = Coins();
    const int keys = Keys();
    Play("tap rewardButton\n wait 1\n tap closeButton\n wait 5\n expect state == VictoryState");
    EXPECT_EQ(Coins(), coins);
    const int offered = OfferedCoins();
    // The offer on the button changes again, so the multiplier runs on after the closed ad.
    EXPECT_TRUE(Session().WaitUntil([&] { return OfferedCoins() != offered; }, 1.0f));

    Play("tap menuButton");
    HammerButtons();
    Play("until LobbyState 1\n wait 6");
    EXPECT_EQ(Coins(), coins + CoinsForFiveCatches);
    EXPECT_EQ(Keys(), keys);
}

TEST_F(ResultWindowsTest, QuittingDuringThePayoutLosesNoCoins) {
    Win();
    Play("until VictoryScreenData\n wait 3");
    const int coins = Coins();
    Play("tap menuButton\n wait 0.5");
    // Makes sure that the quit falls inside the payout; with all 75 coins in, the relaunch would
    // prove nothing.
    ASSERT_LT(Coins(), coins + CoinsForFiveCatches);

    Relaunch();
    Play("lobby");
    EXPECT_EQ(Coins(), coins + CoinsForFiveCatches);
}

TEST_F(ResultWindowsTest, OnlyAWatchedAdContinuesTheMatchAndThenTheMenuIsLocked) {
    TimeOut();
    Play("tap rewardButton\n wait 1\n tap closeButton\n wait 5");
    Play("expect screens has TimeIsUpScreenData");

    // The cast reaches the local ads, whose failures can be set; with another mediation it throws
    // `std::bad_cast`.
    auto& ads = dynamic_cast<LocalAdMediation&>(Service<IAdMediation>()).Rewarded();
    ads.SetFailure(AdFailure::Display);
    Play("tap rewardButton\n wait 5\n expect screens has TimeIsUpScreenData");
    ads.SetFailure(AdFailure::None);

    Play("tap rewardButton");
    WatchAd();
    HammerButtons();
    Play("wait 2\n expect state == ContinueGameplayState\n expect screens has HUDScreenData");
}

TEST_F(ResultWindowsTest, OnlyAWatchedAdPaysTheKeyAfterADefeatAndOnlyOnce) {
    TimeOutTwice();
    const int keys = Keys();
    Play("tap rewardButton\n wait 1\n tap closeButton\n wait 5");
    Play("expect screens has DefeatScreenData");
    EXPECT_EQ(Keys(), keys);

    // Without ads a reward comes at once, so a second would fit in before the lobby.
    Service<IAdvertisingService>().ToggleAllAdsEnabled(false);
    Play("tap rewardButton\n wait 0.1\n tap rewardButton");
    Play("until LobbyState 1\n wait 2");
    EXPECT_EQ(Keys(), keys + 1);

    Service<IAdvertisingService>().ToggleAllAdsEnabled(true);
    TimeOutTwice();
    Play("tap rewardButton");
    WatchAd();
    HammerButtons();
    Play("until LobbyState 1\n wait 2");
    EXPECT_EQ(Keys(), keys + 2);
}

TEST_F(ResultWindowsTest, AMatchCannotBeContinuedDuringItsPayout) {
    Play("lobby\n play 1 1 hunter");
    Catch(1);
    Play("until TimeIsUpScreenData\n wait 2");
    const int coins = Coins();
    const int catches = Service<GameResultTracker>().TasksCompletedCount();

    Play("tap menuButton");
    HammerButtons();
    Play("wait 7\n expect state == LobbyState");
    // Multiplies first, so that the integer division loses nothing: one catch gives 1 × 75 / 5 =
    // 15.
    EXPECT_EQ(Coins(), coins + catches * CoinsForFiveCatches / 5);
}

TEST_F(ResultWindowsTest, TheThirdWinOffersASkinForAWatchedAd) {
    Win(1);
    Play("until UnlockSkinScreenData\n wait 1\n expect texts has 33%\n until VictoryScreenData 2");
    Win(2);
    Win(3);
    // The skin's progress stands at 33% after the first win and at 100% after the third.
    Play("until UnlockSkinScreenData\n wait 5\n expect texts has 100%");
    Play("tap claimButton\n wait 1\n tap closeButton\n wait 5");
    Play("expect screens has UnlockSkinScreenData\n expect texts lacks YOURS!");

    Play("tap claimButton\n until VictoryScreenData 7\n wait 1\n expect texts has YOURS!");
}

}  // namespace
}  // namespace Game

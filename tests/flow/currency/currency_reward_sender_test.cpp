/*
 * Checks that a reward split over flying icons is paid in full however the flight ends.
 * CreateItems makes the icons, then SendCurrency sends them off, reporting a share per icon and
 * finally the end of the flight. The tests collect the shares and count the endings while they let
 * the flight run, kill its tweens, pause the game, destroy the screen or quit.
 */
#include "flow/currency/currency_reward_sender.h"

#include <numeric>

#include "support/engine_test.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class CurrencyRewardSenderTest : public Testing::EngineTest {
protected:
    CurrencyRewardSenderTest() {
        sender.SetConfig(*config);
        sender.SetAnimationPoints(Part("Start"), Part("Counter"), Part("Icons"));
    }

    Engine::Transform& Part(const char* name) const { return screen.Find(name)->GetTransform(); }
    int IconCount() const { return int(Part("Icons").Children().size()); }
    // Sums the shares since the list was last cleared, so it runs on across several sends within a
    // test.
    int Paid() const { return std::accumulate(shares.begin(), shares.end(), 0); }

    void Send(int reward, int itemsCount = CurrencyRewardSender::DefaultItemsCount) {
        sender.CreateItems(reward, itemsCount);
        sender.SendCurrency([this](int share) { shares.push_back(share); },
                            [this] { ++finishCount; });
    }

    Engine::SceneObject& screen =
        Spawn(R"({"template": "templates/ui/kit/screen.json", "children": [
        {"template": "templates/ui/kit/icon.json", "name": "Start"},
        {"template": "templates/ui/kit/icon.json", "name": "Counter", "$anchor": "top-right"},
        {"template": "templates/ui/kit/element.json", "name": "Icons", "$anchor": "stretch"}]})");
    Engine::Asset<CurrencySenderAnimationConfig> config =
        Engine::LoadAsset<CurrencySenderAnimationConfig>(
            "configs/currency/no_thanks_coins_animation.json");
    CurrencyRewardSender sender;
    std::vector<int> shares;
    int finishCount = 0;
};

TEST_F(CurrencyRewardSenderTest, TheLastIconCarriesTheRemainder) {
    config->itemsCount = 4;
    // A count of -1 takes the 4 icons of the config: three carry 31, which makes 93, and the last
    // carries 2. A given count of 3 yields three full icons and one more for the remainder, even
    // when that is 0. With 0 a single icon carries everything.
    const struct {
        int reward;
        int itemsCount;
        std::vector<int> shares;
    } cases[] = {{95, -1, {31, 31, 31, 2}}, {3, 3, {1, 1, 1, 0}}, {7, 0, {7}}};

    for (const auto& [reward, itemsCount, expected] : cases) {
        shares.clear();
        finishCount = 0;
        Send(reward, itemsCount);
        RunSeconds(2);
        EXPECT_THAT(shares, ElementsAreArray(expected));
        EXPECT_EQ(finishCount, 1);
        EXPECT_EQ(IconCount(), 0);
    }
}

TEST_F(CurrencyRewardSenderTest, IconsLandOnTheCounterOneAfterAnother) {
    RunFrames();
    sender.CreateItems(2, 1);
    const Engine::Transform& first = *Part("Icons").Children().front();
    Vec3 landing;
    // The position is taken inside the first callback, the moment at which the icon pays.
    sender.SendCurrency([&](int share) {
        if (shares.empty()) {
            landing = first.Position();
        }
        shares.push_back(share);
    });
    // Stops at the first payment. The single entry shows that the icon for the remainder has not
    // landed yet.
    ASSERT_TRUE(RunUntil([&] { return !shares.empty(); }));

    EXPECT_THAT(shares, ElementsAre(2));
    EXPECT_THAT(landing, Testing::IsNear(Part("Counter").Position(), 1.0f));
}

TEST_F(CurrencyRewardSenderTest, AKilledFlightPaysTheRestAndFreesTheSender) {
    Send(95);
    ASSERT_TRUE(RunUntil([&] { return !shares.empty(); }));
    Send(1000);  // Ignored in mid-flight.
    // Killing the tweens pays what is outstanding at once. A total of 95 also shows that the send
    // of 1000 was dropped rather than queued.
    Engine::KillAllTweens();
    EXPECT_EQ(Paid(), 95);

    RunSeconds(2);
    EXPECT_EQ(Paid(), 95);
    // A killed flight pays but does not report its end.
    EXPECT_EQ(finishCount, 0);
    EXPECT_EQ(IconCount(), 0);

    // The shares are not cleared, so 95 + 5 = 100, and the one ending counted belongs to this
    // flight.
    Send(5);
    RunSeconds(2);
    EXPECT_EQ(Paid(), 100);
    EXPECT_EQ(finishCount, 1);
}

TEST_F(CurrencyRewardSenderTest, AllIsPaidBeforeTheBackgroundAndTheFlightEndsAfterIt) {
    Send(95);
    ASSERT_TRUE(RunUntil([&] { return !shares.empty(); }));
    // Pausing pays the rest immediately, with no frame in between. The icons finish their flight
    // after the resume, without paying a second time.
    GetRuntime().SetPaused(true);
    EXPECT_EQ(Paid(), 95);

    GetRuntime().SetPaused(false);
    RunSeconds(2);
    EXPECT_EQ(Paid(), 95);
    EXPECT_EQ(finishCount, 1);
    EXPECT_EQ(IconCount(), 0);
}

TEST_F(CurrencyRewardSenderTest, NothingIsLostWithTheScreenOrByQuitting) {
    Send(95);
    RunFrames(5);
    // The icons go with the screen while they are in flight. The total is read after Quit, so it
    // covers both ways of being cut short.
    screen.Destroy();
    RunFrames(5);
    Quit();
    EXPECT_EQ(Paid(), 95);
}

}  // namespace
}  // namespace Game

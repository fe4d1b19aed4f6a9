/*
 * Drives the advertising service against the local mediation, whose ads appear on screen and can
 * be told to fail while loading or displaying. A test sets up failures and settings, calls Start,
 * asks for an ad and then lets frames or seconds pass. Results come back by three ways that are
 * checked against each other: the recorded callbacks, the availability flag in the events, and the
 * analytics names, which Take hands over and clears. The last test swaps in the service that has
 * no ads.
 */
#include "engine/canvas/text/text.h"
#include "engine/core/tween.h"
#include "providers/ads/local_ad_mediation.h"
#include "services/ads/applovin_advertising_service.h"
#include "services/ads/empty_advertising_service.h"
#include "services/services_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Game;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* Ad = "PlaceholderAd";

class AdvertisingTest : public ServicesTest {
public:
    // The waits in the tests are built around these values: 29 seconds is too early, 31 is late
    // enough, and level 1 is one too low.
    AdvertisingTest() { settings.interstitialSettings = {.cooldown = 30, .startShowLevel = 2}; }

    // Kept apart from the constructor so that a test can first change the settings, make loads
    // fail or subscribe to the mediation. The three frames give the first loads time to finish.
    void Start() {
        ads = std::make_unique<ApplovinAdvertisingService>(settings, analytics, events, lastLevel,
                                                           mediation);
        ads->Initialize();
        RunFrames(3);
    }

    // Each answer is appended, not just stored, so a callback that ran twice would show up as a
    // second element.
    bool AskForReward(const std::string& placement = "get_key") {
        return ads->TryShowRewarded([this](bool hasReward) { answers.push_back(hasReward); },
                                    placement);
    }

    bool AskForInterstitial(int level = 2) {
        return ads->TryShowInterstitial("victory_level_finished", level, [this] { ++closeCount; });
    }

    // Waits for the ad to appear before waiting for it to go. With the second wait alone, the
    // condition would already hold before the ad is on screen.
    void WatchToEnd() {
        ASSERT_TRUE(RunUntil([] { return Shown(Ad); }));
        ASSERT_TRUE(RunUntil([] { return !Shown(Ad); }));
        RunFrames(2);
    }

    LocalAdMediation& mediation = Services().Resolve<LocalAdMediation>();
    AdvertisingSettings settings;
    RecordingAnalytics analytics;
    AdsEvents events;
    LastLevel lastLevel;
    std::unique_ptr<IAdvertisingService> ads;
    std::vector<bool> answers;
    int closeCount = 0;
};

TEST_F(AdvertisingTest, AWatchedAdPausesTheGameAndRewardsOnce) {
    Start();
    EXPECT_TRUE(events.RewardedAdIsAvailability.Value());
    Time::SetScale(0.5f);

    ASSERT_TRUE(AskForReward());
    // A second request during the first is refused. It adds no answer and no analytics event, as
    // the lists below show.
    EXPECT_FALSE(AskForReward());
    RunFrames(2);
    const float pausedAt = Time::Now();
    // RunSeconds goes on while game time stands still, so the ad can play to its end with the game
    // paused.
    RunSeconds(4.0);
    EXPECT_EQ(Time::Now(), pausedAt);
    EXPECT_THAT(answers, IsEmpty());

    WatchToEnd();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(events.RewardedAdIsAvailability.Value());
    EXPECT_THAT(analytics.Take(),
                ElementsAre("video_ads_available success", "video_ads_started start", "default",
                            "ad_impression", "video_ads_watch watched"));
}

TEST_F(AdvertisingTest, AnAdClosedEarlyAnswersNoOnceWhateverFollows) {
    Start();
    ASSERT_TRUE(AskForReward());
    RunSeconds(1.0);
    analytics.Take();
    // Makes the load that follows the closing fail, so that the availability flag is seen to drop.
    mediation.Rewarded().SetFailure(AdFailure::Load);
    Tap(Ad, "CloseButton");

    EXPECT_FALSE(Shown(Ad));
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(events.RewardedAdIsAvailability.Value());
    // A reward that arrives after the ad was closed still reaches analytics, but the player's
    // callback has already had its single answer.
    mediation.Rewarded().OnRewardReceived();
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(analytics.Take(),
                ElementsAre("video_ads_watch canceled", "video_ads_watch watched"));
}

TEST_F(AdvertisingTest, ATapOnTheAdIsReportedAndTheGamesOwnTimeScaleWaitsForItsEnd) {
    Start();
    Time::SetScale(0.0f);
    ASSERT_TRUE(AskForReward());
    RunSeconds(1.0);
    // Set during the ad, this scale is held back: it still reads 0 after the tap, and becomes 1
    // when the ad ends, instead of the 0 from before the ad.
    Time::SetScale(1.0f);
    Tap(Ad, "Offer");
    EXPECT_EQ(Time::Scale(), 0.0f);

    WatchToEnd();
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(analytics.Take().back(), "video_ads_watch clicked");
}

TEST_F(AdvertisingTest, AnAdThatFailsToDisplayAnswersLaterAndIsReplaced) {
    Start();
    // Gets past the 30 seconds of cool-down, without which the interstitial would be refused
    // before it could fail.
    RunSeconds(31.0);
    mediation.Rewarded().SetFailure(AdFailure::Display);
    mediation.Interstitial().SetFailure(AdFailure::Display);

    // Both requests are accepted although the display is going to fail. The callbacks must not run
    // inside the request, only in a later frame, and by then replacements have been loaded.
    ASSERT_TRUE(AskForReward());
    ASSERT_TRUE(AskForInterstitial());
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(closeCount, 0);
    RunFrames(3);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(closeCount, 1);
    EXPECT_TRUE(ads->IsRewardedAvailable());
    EXPECT_TRUE(ads->IsInterstitialAvailable());
}

TEST_F(AdvertisingTest, FailedLoadsAreRetriedAtDoublingIntervals) {
    std::vector<int> intervals;
    float lastFailure = 0.0f;
    mediation.Rewarded().OnLoadFailed.Subscribe(this, [&] {
        // The exchange stores the present time and returns the previous failure's, so each entry
        // is the gap between two failures. The first is 0, as the first load fails at the start.
        intervals.push_back(int(Time::Now() - std::exchange(lastFailure, Time::Now())));
    });
    mediation.Rewarded().SetFailure(AdFailure::Load);
    Start();
    // The retries have to survive this, so their timer must not be a tween.
    KillAllTweens();  // As on leaving the lobby.
    RunSeconds(195.0);
    // The gaps add up to 190 seconds, within the 195 that were run. Doubling stops at 64, and the
    // next try would come at 254.
    EXPECT_THAT(intervals, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));

    mediation.Rewarded().SetFailure(AdFailure::None);
    // 65 seconds is just more than the longest gap, so one retry is sure to fall within it.
    ASSERT_TRUE(RunUntil([&] { return events.RewardedAdIsAvailability.Value(); }, 65.0));
    mediation.Rewarded().SetFailure(AdFailure::Load);
    ASSERT_TRUE(AskForReward());
    WatchToEnd();
    RunSeconds(2.5);
    // A successful load puts the interval back: the load after the watched ad fails at once, and
    // the next one 2 seconds later rather than 64.
    EXPECT_EQ(intervals.back(), 2);
}

TEST_F(AdvertisingTest, AMissingAdIsReportedOnceForEachPlacement) {
    mediation.Rewarded().SetFailure(AdFailure::Load);
    Start();
    for (const char* placement : {"get_key", "get_key", "speed", "get_key"}) {
        EXPECT_FALSE(AskForReward(placement));
    }
    // Four requests name two different placements, which makes two reports.
    EXPECT_EQ(analytics.Take(), Texts(2, "video_ads_available not_available"));

    mediation.Rewarded().SetFailure(AdFailure::None);
    // Long enough for the first retry, which comes after 2 seconds.
    RunSeconds(3.0);
    mediation.Rewarded().SetFailure(AdFailure::Load);
    ASSERT_TRUE(AskForReward());
    WatchToEnd();
    analytics.Take();
    // After an ad has been watched, the same placement is reported anew. Refused requests never
    // call back, so the one answer is from the watched ad.
    EXPECT_FALSE(AskForReward());
    EXPECT_THAT(analytics.Take(), ElementsAre("video_ads_available not_available"));
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdvertisingTest, AnInterstitialObeysItsStartLevelAndCoolDown) {
    Start();
    RunSeconds(29.0);
    EXPECT_FALSE(AskForInterstitial());
    RunSeconds(2.0);
    // The cool-down is over after 31 seconds, so only the level stands in the way here.
    EXPECT_FALSE(AskForInterstitial(1));
    EXPECT_THAT(analytics.Take(), IsEmpty());

    ASSERT_TRUE(AskForInterstitial());
    WatchToEnd();
    EXPECT_EQ(closeCount, 1);
    EXPECT_EQ(analytics.Take().back(), "video_ads_watch watched");
    EXPECT_FALSE(AskForInterstitial());

    // A reward starts the cool-down again, and time that stands still does not count.
    RunSeconds(31.0);
    ASSERT_TRUE(AskForReward());
    WatchToEnd();
    Time::SetScale(0.0f);
    RunSeconds(31.0);
    EXPECT_FALSE(AskForInterstitial());
    Time::SetScale(1.0f);
    RunSeconds(31.0);
    EXPECT_TRUE(AskForInterstitial());
}

TEST_F(AdvertisingTest, WhileAdsAreOffRewardsAreFreeAndOneSourceBlocksInterstitials) {
    Start();
    ads->ToggleAllAdsEnabled(false);
    Time::SetScale(0.0f);
    ASSERT_TRUE(AskForReward());
    // Even a free reward is not granted inside the request. It arrives shortly after, although the
    // time scale is 0.
    EXPECT_THAT(answers, IsEmpty());
    RunSeconds(0.1);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(Shown(Ad));

    // One source's consent does not override the general switch, while a single source that says
    // no is enough to block.
    ads->SetInterstitialAdsEnabled(Type::Of<AdvertisingTest>(), true);
    EXPECT_FALSE(ads->IsInterstitialAvailable());
    ads->ToggleAllAdsEnabled(true);
    EXPECT_TRUE(ads->IsInterstitialAvailable());
    ads->SetInterstitialAdsEnabled(Type::Of<AdvertisingTest>(), false);
    EXPECT_FALSE(ads->IsInterstitialAvailable());
}

TEST_F(AdvertisingTest, OnlyANegativeRevenueGoesUnreported) {
    Start();
    for (IFullScreenAds* kind : {&mediation.Rewarded(), &mediation.Interstitial()}) {
        kind->OnRevenuePaid({"unit", "format", "network", "ZZ", -1.0});
        kind->OnRevenuePaid({"unit", "format", "network", "ZZ", 0.0});
        // Two payments lead to one pair of events, which belongs to the payment of zero.
        EXPECT_THAT(analytics.Take(), ElementsAre("default", "ad_impression"));
    }
}

TEST_F(AdvertisingTest, TheDebuggerShowsTheStateButNotTheKey) {
    settings.sdkKey = "top-secret";
    Start();
    mediation.ShowDebugger();
    // Asked for twice but closed once below: the second call must not leave another window behind.
    mediation.ShowDebugger();
    RunFrames();

    const std::string report =
        Shown("MediationDebugger", "Body")->RequireComponent<Text>().GetText();
    EXPECT_THAT(report, testing::HasSubstr("ready, 0 shown"));
    EXPECT_THAT(report, testing::Not(testing::HasSubstr("top-secret")));
    Tap("MediationDebugger", "CloseButton");
    EXPECT_FALSE(Shown("MediationDebugger"));
}

TEST_F(AdvertisingTest, WithoutAnAdServiceEveryRewardIsGranted) {
    ads = std::make_unique<EmptyAdvertisingService>(events);
    ASSERT_TRUE(AskForReward());
    EXPECT_FALSE(AskForInterstitial());
    EXPECT_THAT(answers, IsEmpty());
    RunSeconds(0.5);
    EXPECT_THAT(answers, ElementsAre(true));
    // Half a second after the request the flag is off, and by 1.1 seconds it is on again.
    EXPECT_FALSE(events.RewardedAdIsAvailability.Value());
    RunSeconds(0.6);
    EXPECT_TRUE(events.RewardedAdIsAvailability.Value());
}

}  // namespace
}  // namespace Testing

/*
 * Runs the installed analytics pipeline from end to end and compares the lines that each service
 * writes to its file. The installer is spawned from JSON with keys that must never show up in the
 * log, and nothing may be written until the consent window is accepted. After that, events are
 * sent and some frames are run, because the pipeline passes events on over several frames.
 * Expected lines are compared as text, so the order, case and type of parameters count as much as
 * their values.
 */
#include "app/installers/analytics_service_installer.h"
#include "engine/platform/preferences.h"
#include "providers/consent/consent_platform.h"
#include "services/analytics/events/level_events.h"
#include "services/analytics/events/revenue_events.h"
#include "services/analytics/events/skin_events.h"
#include "services/analytics/events/technical_events.h"
#include "services/analytics/events/video_ads_analytic_event.h"
#include "services/analytics/facebook_log_service.h"
#include "services/consent/user_consent_service.h"
#include "services/services_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The names have capitals on purpose, so that the reports show where text is turned into lower
// case.
const StartLevelProgressionData Level{3, "Mall_3_Seek", 7, "Easy", "Normal", 1, false, "Seek"};

/// The pipeline as it is installed, from the events to the services' files.
class AnalyticsReportsTest : public ServicesTest {
public:
    AnalyticsReportsTest() {
        Services().Bind<IUpdater>();
        Services().Bind<UserConsentService>().As<IUserConsentService>();
        // The type has to be registered before Spawn can create the component from its name, and
        // the bindings must be complete before the services start.
        TypeTable::Get().Add<AnalyticsServiceInstaller>();
        Spawn(R"({"components": {"AnalyticsServiceInstaller": {
            "appsFlyerAdapterSettings": {"devKey": "top-secret", "getConversionData": true,
                                         "isDebug": true},
            "appMetricaAdapterSettings": {"apiKey": "top-secret"}}}})")
            .RequireComponent<Installer>()
            .InstallBindings(Services());
        Services().Start();
    }

    IAnalyticsService& Analytics() { return Services().Resolve<IAnalyticsService>(); }
    // Updates the bound services by hand, with no time passing.
    void Tick() { Services().Resolve<IUpdater>().OnUpdate(0.0f); }

    // Both conditions of the pipeline are met here: the player's consent and the initialization.
    // The three frames let events that were already waiting start to leave.
    void GiveConsent() {
        Services().Resolve<IUserConsentService>().HandleGdpr();
        Tap("ConsentWindow", "AcceptButton");
        Tick();
        Analytics().Initialize();
        RunFrames(3);
    }

    /// The parameters with which the main service receives it.
    template <class Event>
    std::string Report(Event event) {
        // Read before the event is moved from. The name is compared with that of the last line, so
        // that a line left by another event is not taken for this one's.
        const std::string name = event.Name();
        Analytics().SendEvent(std::move(event));
        RunFrames(3);
        const Json line = Json::Parse(Reported("events").back());
        EXPECT_EQ(line.Find("name")->AsString(), name);
        return line.Find("params")->Dump();
    }
};

TEST_F(AnalyticsReportsTest, NothingIsWrittenBeforeConsentAndNoKeyIsEverLogged) {
    Analytics().SendEvent(AppStartTechnicalAnalyticEvent(true));
    Analytics().SendEvent(InitStartTechnicalAnalyticEvent(true));
    Tick();
    RunSeconds(1.0);
    // Even the folder is missing, although two events were sent and a second has passed: they are
    // held in memory until there is consent.
    EXPECT_FALSE(Files::Exists(DataFolder() + "/analytics"));

    GiveConsent();
    Analytics().SendEvent(TechnicalAnalyticsEvent());
    RunFrames(5);
    // The events from before the consent come first and in their order, followed by the one sent
    // after it. The patterns leave open what depends on the machine, such as memory.
    EXPECT_THAT(
        Reported("events"),
        ElementsAre(
            testing::ContainsRegex(R"("01_app_start","first_start":true,"available_ram":[0-9]+,.*)"
                                   R"("api_level":"[0-9]+","screen_resolution":\{"width":1280)"),
            testing::ContainsRegex(R"("02_init_start".*"init_objects":"none"\}\})"),
            testing::ContainsRegex(R"("tech_data","params":\{"ram":[1-9].*"1280 x 720 @ 60Hz")")));

    const Texts log = TakeMessages();
    // Also proves that messages were logged at all, since the check for the key would pass on an
    // empty list.
    EXPECT_THAT(log, testing::Contains(HasSubstr("didReceiveConversionData")));
    EXPECT_THAT(log, testing::Each(testing::Not(HasSubstr("top-secret"))));
}

TEST_F(AnalyticsReportsTest, ParametersKeepTheirOrderCaseAndTypes) {
    GiveConsent();
    // Text values become lower case and numbers stay numbers, but the flag for a random level is
    // written as the text "false".
    EXPECT_EQ(Report(FinishLevelProgressionAnalyticsEvent({Level, "Game_Closed", 42, 50, 1})),
              R"({"level_number":3,"level_name":"mall_3_seek","level_count":7,"level_diff":"easy",)"
              R"("level_loop":1,"level_random":"false","level_type":"normal","game_mode":"seek",)"
              R"("result":"game_closed","time":42,"progress":50,"continue":1})");
    EXPECT_EQ(Report(StartSkinAnalyticsEvent("INTERN", "Victim")),
              R"({"skin_name":"intern","skin_type":"victim"})");
    // Unlike the skin event above, this one keeps the capitals and puts the type before the name.
    EXPECT_EQ(Report(SkinUnlockedAnalyticsEvent("Hunter", "Moth", "specific_ads")),
              R"({"skin_type":"Hunter","skin_name":"Moth","unlock_type":"specific_ads"})");

    LastLevel last;
    // Captures the last level by reference, so the second call sees the level that is set in
    // between.
    const auto watch = [&] {
        return Report(VideoAdsAnalyticEvent(VideoAdsEventType::Watch, AdType::Rewarded, "Get_Key",
                                            "watched", last));
    };
    // Before any level was started, the level's texts read "new_player" and its numbers 0, with
    // level_random also a 0. With a level it becomes a real false, not the quoted text of the
    // finish event.
    EXPECT_EQ(watch(),
              R"({"ad_type":"rewarded","placement":"get_key","result":"watched",)"
              R"("connection":"false","level_number":0,"level_name":"new_player","level_count":0,)"
              R"("level_diff":"new_player","level_loop":0,"level_random":0,)"
              R"("level_type":"new_player"})");
    last.started = Level;
    EXPECT_THAT(watch(), HasSubstr(R"("mall_3_seek","level_count":7,"level_diff":"easy",)"
                                   R"("level_loop":1,"level_random":false,)"));
    // The events sent so far belong to the main service alone.
    EXPECT_THAT(Reported("usage"), IsEmpty());
    EXPECT_THAT(Reported("attribution"), IsEmpty());
}

TEST_F(AnalyticsReportsTest, RevenueReachesThreeServicesEachInItsOwnForm) {
    GiveConsent();
    // Less than a cent, to show the difference between the services: usage and attribution get
    // 0.0004 as it is, while the social service gets 0.01.
    const AdInfo ad{"unit", "REWARDED", "Net", "ZZ", 0.0004};
    Analytics().SendEvent(RevenuePaidAnalyticsEvent(AdsType::Rewarded, ad));
    Analytics().SendEvent(ImpressionAnalyticEvent(ad));
    RunFrames(5);

    // Revenue does not go to the main service's file.
    EXPECT_THAT(Reported("events"), IsEmpty());
    EXPECT_THAT(
        Reported("usage"),
        ElementsAre(R"({"name":"purchase","params":{"adUnitIdentifier":"unit","currency":"USD",)"
                    R"("networkName":"Net","value":0.0004,"location":"ZZ"}})",
                    R"({"name":"ad_impression","params":{"ad_platform":"AppLovin",)"
                    R"("ad_source":"Net","ad_unit_name":"unit","ad_format":"REWARDED",)"
                    R"("value":0.0004,"currency":"USD"}})"));
    EXPECT_THAT(Reported("attribution"), ElementsAre(HasSubstr(R"("revenue":0.0004,)")));
    EXPECT_THAT(
        Reported("social"),
        ElementsAre(HasSubstr("activate_app"),
                    R"({"name":"ad_revenue_max","params":{"value":0.01,"fb_num_items":1,)"
                    R"("fb_currency":"USD","fb_content_type":"rewarded","fb_content_id":"Net",)"
                    R"("value_to_sum":0.01}})"));
}

TEST_F(AnalyticsReportsTest, RewardedRevenueIsBatchedUntilTheSocialServiceCanTakeIt) {
    // Held until the test ends, because earn reaches it only through the mediation's revenue event
    // and the update.
    const auto service = Services().Make<FacebookLogService>();
    const auto earn = [&](int times, double revenue) {
        for (int i = 0; i < times; ++i) {
            Services().Resolve<IAdMediation>().Rewarded().OnRevenuePaid({"", "", "", "", revenue});
        }
        Tick();
    };
    earn(20, 0.5);
    earn(1, 0.0);
    earn(1, -1.0);
    EXPECT_EQ(Preferences::Get().GetInt("FbCountEvents"), 21);
    // Twenty payments of 0.5 make 10, the payment of zero counts as 0.01, and the negative one is
    // left out of both the count and the sum.
    EXPECT_FLOAT_EQ(Preferences::Get().GetFloat("FbSummEvents"), 10.01f);
    // Without consent nothing is sent, but the batch is kept in the preferences and goes on
    // growing.
    EXPECT_THAT(Reported("social"), IsEmpty());

    GiveConsent();
    earn(1, 0.5);
    // The 21 stored payments go out together with the new one.
    EXPECT_THAT(Reported("social").back(), HasSubstr(R"("fb_num_items":22,)"));
    earn(14, 0.5);
    // The two lines are the activation and the first batch; 14 further payments are not yet enough
    // for another.
    EXPECT_EQ(Reported("social").size(), 2u);
    earn(1, 0.5);
    // The 15th payment completes the batch: 15 times 0.5 is 7.5. Sending it sets the stored count
    // back to 0.
    EXPECT_EQ(Reported("social").back(),
              R"({"name":"purchase","params":{"fb_num_items":15,"fb_currency":"USD",)"
              R"("fb_content_type":"ad_revenue","amount":7.5,"currency":"USD"}})");
    EXPECT_EQ(Preferences::Get().GetInt("FbCountEvents"), 0);
}

}  // namespace
}  // namespace Testing

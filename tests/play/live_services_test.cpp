// What the outside services get to see of a played game.
#include <algorithm>
#include <fstream>

#include "play/game_test.h"
#include "playtest/controls.h"

namespace Game {
namespace {

using Engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

// Reads back what the game has sent. Each service has its own file in the data folder, with one
// JSON object a line, and every query reads that file afresh. Relaunch keeps the data, so the
// events of several launches in one test add up.
class LiveServicesTest : public Testing::GameTest {
protected:
    std::vector<Json> Events(const std::string& service) const {
        std::ifstream file(DataFolder() + "/analytics/" + service + ".jsonl");
        std::vector<Json> events;
        // A file that does not exist gives an empty list, because the first read fails. The checks
        // for silence therefore hold whether the file is empty or was never made.
        for (std::string line; std::getline(file, line);) {
            events.push_back(Json::Parse(line));
        }
        return events;
    }

    std::vector<std::string> Names(const std::string& service) const {
        std::vector<std::string> names;
        for (Json& event : Events(service)) {
            names.push_back(event["name"].AsString());
        }
        return names;
    }

    /// The parameters of each event of that name.
    std::vector<Json> Sent(const std::string& name) const {
        // Only the "events" service is searched; the other services are checked by event name
        // alone.
        std::vector<Json> parameters;
        for (Json& event : Events("events")) {
            if (event["name"].AsString() == name) {
                parameters.push_back(event["params"]);
            }
        }
        return parameters;
    }

    std::vector<std::string> Values(const std::string& name, const std::string& parameter) const {
        std::vector<std::string> values;
        for (Json& parameters : Sent(name)) {
            // Suits text parameters. Numbers and flags are taken from Sent instead.
            values.push_back(parameters[parameter].AsString());
        }
        return values;
    }

    /// Plays from the lobby to the lobby.
    bool MatchEndsInAnAd() {
        // Earlier ads stay in the file, so an ad after this match shows only as a higher count.
        const std::size_t before = Sent("video_ads_started").size();
        Play("play 1 1 hunter\n autoplay\n lobby\n wait 1");
        return Sent("video_ads_started").size() > before;
    }
};

TEST_F(LiveServicesTest, NothingIsSentBeforeConsentAndThenTheStartIsReportedInOrder) {
    // Consent is withheld over two further launches, each with a pause and a resume, and the
    // accept button must still be waiting each time.
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        Play("wait 10\n pause\n resume\n wait 1");
        ASSERT_TRUE(Playtest::FindTouchPoint("acceptButton"));
        for (const char* service : {"events", "attribution", "usage", "social"}) {
            EXPECT_THAT(Names(service), IsEmpty()) << service;
        }
    }

    const std::vector<std::string> steps{"01_app_start",           "02_init_start",
                                         "03_init_finish",         "04_bundles_load_start",
                                         "05_bundles_load_finish", "06_main_screen_shown"};
    Play("tap acceptButton\n until LobbyScreenData\n wait 2");
    // The list has to match exactly: it includes the steps that ran before the tap, and the
    // earlier launches without consent add nothing to it.
    EXPECT_EQ(Values("technical", "step_name"), steps);
    EXPECT_EQ(Sent("tech_data").size(), 1u);

    Relaunch();
    Play("until LobbyScreenData\n wait 2");
    std::vector<Json> sent = Sent("technical");
    // The file now holds both reported starts. Entries 0 to 5 belong to the first and 6 to 11 to
    // the second, so entry 7 is compared with step 1, "02_init_start". Only the first six may
    // carry first_start.
    ASSERT_EQ(sent.size(), 2 * steps.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i]["step_name"].AsString(), steps[i % steps.size()]);
        EXPECT_EQ(sent[i]["first_start"].AsBool(), i < steps.size()) << i;
    }
    // Still one after the second start: this event is sent once for an install, not once for a
    // launch.
    EXPECT_EQ(Sent("tech_data").size(), 1u);
}

TEST_F(LiveServicesTest, AMatchReportsItsStartAndFinishToTheEventServiceAlone) {
    Play("lobby\n play 1 1 hunter");
    const double startTime = Session().Status()["time"].AsNumber();
    Play("autoplay");
    const double duration = Session().Status()["time"].AsNumber() - startTime;
    // Read before the script goes back to the lobby, while the status still describes this match.
    const int kills = int(Session().Status()["tasks"].AsNumber());
    Play("lobby\n wait 1");

    Json expected = Json::Parse(R"({
        "level_number": 1, "level_name": "offices_1_seek", "level_count": 1, "level_diff": "easy",
        "level_loop": 1, "level_random": "false", "level_type": "normal", "game_mode": "seek"})");
    ASSERT_EQ(Sent("level_start").size(), 1u);
    // Comparing the whole dump also catches a parameter that was added or dropped, not just a
    // changed value.
    EXPECT_EQ(Sent("level_start")[0].Dump(), expected.Dump());

    ASSERT_EQ(Sent("level_finish").size(), 1u);
    Json finish = Sent("level_finish")[0];
    EXPECT_NEAR(finish["time"].AsNumber(), duration, 1.5);
    // The "win" expected below needs at least three kills, so a weaker match stops the test here.
    ASSERT_GE(kills, 3);
    expected["result"] = "win";
    // The time was checked with a tolerance above. Copying it in lets the rest be compared
    // exactly.
    expected["time"] = finish["time"];
    // Progress is a percentage of five kills: three give 60 and five give 100.
    expected["progress"] = 20 * kills;
    expected["continue"] = 0;
    EXPECT_EQ(finish.Dump(), expected.Dump());

    EXPECT_THAT(Names("attribution"), IsEmpty());
    EXPECT_THAT(Names("usage"), IsEmpty());
    EXPECT_THAT(Names("social"), ElementsAre("activate_app"));
}

TEST_F(LiveServicesTest, AContinuedMatchFinishesOnceAndItsAdsAreReported) {
    // Nobody plays the hunter, so the time runs out. The first reward ad is watched to the end and
    // buys extra time, which runs out as well. The second, for a key, is closed after a second and
    // counts as canceled.
    Play("lobby\n play 1 1 hunter\n until TimeIsUpScreenData\n wait 2");
    Play("tap rewardButton\n until DefeatScreenData\n wait 2");
    Play("tap rewardButton\n wait 1\n tap closeButton\n lobby\n wait 1");

    // Going on after the ad is neither a new start nor a second finish; it shows only in the
    // "continue" count.
    EXPECT_EQ(Sent("level_start").size(), 1u);
    ASSERT_THAT(Values("level_finish", "result"), ElementsAre("lose"));
    EXPECT_EQ(Sent("level_finish")[0]["continue"].AsInteger(), 1);
    EXPECT_THAT(Values("video_ads_watch", "placement"),
                ElementsAre("get_additional_time", "get_key"));
    EXPECT_THAT(Values("video_ads_watch", "result"), ElementsAre("watched", "canceled"));
    // Both ads are reported as revenue, the canceled one included.
    EXPECT_THAT(Names("usage"),
                ElementsAre("purchase", "ad_impression", "purchase", "ad_impression"));
    EXPECT_EQ(Names("attribution").size(), 2u);
    EXPECT_EQ(std::ranges::count(Names("social"), "ad_revenue_max"), 2);
}

TEST_F(LiveServicesTest, TheInterstitialWaitsForTheSecondMatchAndThenForItsCoolDown) {
    // The long wait rules out the cool-down as the reason why the first match ends without an ad.
    // The second match shows one, the third comes too soon after it, and the fourth follows a
    // fresh wait of 90 seconds.
    Play("lobby\n wait 91");
    EXPECT_FALSE(MatchEndsInAnAd());
    EXPECT_TRUE(MatchEndsInAnAd());
    EXPECT_FALSE(MatchEndsInAnAd());
    Play("wait 90");
    EXPECT_TRUE(MatchEndsInAnAd());
    EXPECT_THAT(Values("video_ads_started", "ad_type"), testing::Each("interstitial"));
}

TEST_F(LiveServicesTest, AMatchKilledInTheBackgroundIsReportedOnceAtTheNextStart) {
    Play("lobby\n play 1 1 victim\n wait 3\n pause");
    // A killed game has no last word: only what was on disk by then counts.
    const std::string preferences = DataFolder() + "/preferences.json";
    std::string onDisk;
    // JSON text holds no null character, so reading up to one takes in the whole file.
    std::getline(std::ifstream(preferences), onDisk, '\0');
    // Relaunch quits the game in the ordinary way, which may still save. Putting the copy back
    // while no game runs makes the next start see only what was on disk at the pause.
    Relaunch([&](Engine::RuntimeSettings&) { std::ofstream(preferences) << onDisk; });
    // The start alone reports nothing; the lost match is reported on the way to the lobby.
    EXPECT_THAT(Sent("level_finish"), IsEmpty());

    Play("lobby\n wait 1");
    ASSERT_THAT(Values("level_finish", "result"), ElementsAre("game_closed"));
    EXPECT_THAT(Values("level_finish", "level_name"), ElementsAre("offices_1_hide"));
    EXPECT_NEAR(Sent("level_finish")[0]["time"].AsNumber(), 3.0, 1.0);

    // This match was resumed after its pause, so quitting it must not add a second level_finish at
    // the next start.
    Play("play 1 1 victim\n pause\n resume");
    Relaunch();
    Play("lobby\n wait 1");
    EXPECT_EQ(Sent("level_finish").size(), 1u);
}

}  // namespace
}  // namespace Game

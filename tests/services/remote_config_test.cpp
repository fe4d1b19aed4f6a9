/*
 * Checks remote config at two levels. The first fixture installs the real service over a file in
 * the data folder and reads the result as a level's share of video ads, where the number tells
 * which source was used. The second builds the service directly over hand-made adapters that can
 * fail or answer late, to check retries and who wins. In the file tests, WriteFile sets what the
 * next fetch finds, Start installs and initializes, and frames or seconds have to pass before a
 * fetched record counts.
 */
#include "app/installers/remote_config_installer.h"
#include "services/in_game_ads/gadsme_level_config_provider.h"
#include "services/services_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Game;
using namespace Pelta::RemoteConfig;
using testing::ElementsAre;

// The two numbers differ so that a result names its source: 7 is the default that Start writes,
// and 25 appears when a fetch succeeds but the data folder has no record of its own.
constexpr int BuiltInPercent = 7;
constexpr int ShippedPercent = 25;

/// The service as it is installed, over the data folder's file.
class RemoteFileTest : public ServicesTest {
public:
    void WriteFile(std::string_view text) {
        Files::WriteAtomically(DataFolder() + "/remote_config.json", text);
    }

    void Start(bool isPriority = false) {
        Restart();
        SetUpGame();
        // Written before the installer is spawned, since the installer is given this config by its
        // path.
        Configure("configs/services/gadsme_default_config.json",
                  Json::Object(
                      {{"isPriority", isPriority},
                       {"levelConfigs", ToJson(GadsmeLevelConfigs{{"default", {BuiltInPercent}}})}})
                      .Dump());
        // Spawn finds components by name in the type table, so the installer has to be registered
        // first.
        TypeTable::Get().Add<RemoteConfigInstaller>();
        Spawn(R"({"components": {"RemoteConfigInstaller": {"defaultConfigs":
                  {"gadsmeDefaultConfig": "configs/services/gadsme_default_config.json"}}}})")
            .RequireComponent<Installer>()
            .InstallBindings(Services());
        Services().Resolve<RemoteConfigInitializer>().Initialize();
    }

    int PercentOf(const std::string& level) {
        // A new provider for each call, so that no answer from an earlier config can be carried
        // over.
        return Services()
            .Make<GadsmeLevelConfigProvider>()
            ->GetLevelConfig(level)
            .PercentVideoBanners;
    }
};

TEST_F(RemoteFileTest, NoRecordHoweverWrongStopsALevelFromLoading) {
    struct Case {
        std::string record;
        int percent;
        bool isLogged = false;
    };
    const std::string levels = R"("LevelsConfig": {"mall_1": {"PercentVideoBanners": 80}, )"
                               R"("rest": {"PercentVideoBanners": 40}})";
    // "mall_2" has no usable entry in these records. It gets 40 where DefaultConfig names "rest",
    // and 0 where the record can be read but names no level that exists. A record of the wrong
    // shape is refused as a whole, logged, and leaves the built-in 7.
    for (const Case& c : std::vector<Case>{
             {R"({"DefaultConfig": "rest", "Unknown": 1, )" + levels + "}", 40},
             {Json(R"({"DefaultConfig": "rest", )" + levels + "}").Dump(), 40},
             {R"({"DefaultConfig": null, )" + levels + "}", 0},
             {R"({"DefaultConfig": "rest"})", 0},
             {R"({"Version": null, "LevelsConfig": null})", 0},
             {R"({"LevelsConfig": {"mall_2": null}})", 0},
             {R"({"LevelsConfig": {"mall_2": {"PercentVideoBanners": null}}})", 0},
             {"null", 0},
             {R"({"LevelsConfig": [1]})", BuiltInPercent, true},
             {R"("{broken")", BuiltInPercent, true},
         }) {
        SCOPED_TRACE(c.record);
        WriteFile(R"({"GadsmeRemoteConfig": )" + c.record + "}");
        Start();
        RunFrames(5);
        EXPECT_EQ(PercentOf("mall_2"), c.percent);
        EXPECT_EQ(!TakeErrors().empty(), c.isLogged);
        // Where the fallback works, a level with an entry of its own must still get that entry.
        if (c.percent == 40) {
            EXPECT_EQ(PercentOf("mall_1"), 80);
        }
    }
}

TEST_F(RemoteFileTest, TheDefaultServesUntilALaterFetchSucceeds) {
    // The first fetch fails on this file. The file is mended after 1 second, yet nothing may
    // change up to 4.5 seconds; the next attempt has to succeed by 5.5.
    WriteFile("not JSON");
    Start();
    int initCount = 0;
    Services().Resolve<RemoteConfigInitializer>().InvokeAfterInitialization([&] { ++initCount; });
    RunSeconds(1.0);
    WriteFile("{}");
    RunSeconds(3.5);
    EXPECT_EQ(PercentOf("mall_1"), BuiltInPercent);
    EXPECT_EQ(initCount, 0);
    // Waiting for the next attempt counts as started, so a second start is refused even though
    // nothing has been fetched yet.
    EXPECT_EQ(ErrorOf([&] { Services().Resolve<RemoteConfigService>().InitAdapters({}); }),
              "Init process has already started");

    RunSeconds(1.0);
    EXPECT_EQ(PercentOf("mall_1"), ShippedPercent);
    EXPECT_EQ(initCount, 1);
}

TEST_F(RemoteFileTest, APriorityDefaultHidesTheFetchedRecord) {
    // The fetch itself would succeed and give 25, as in the other tests without a file; the
    // priority flag alone keeps the 7.
    Start(true);
    RunFrames(5);
    EXPECT_EQ(PercentOf("mall_1"), BuiltInPercent);
}

TEST_F(RemoteFileTest, AnUpdateIsTakenOnlyWithAHigherVersion) {
    Start();
    RunFrames(5);
    for (const int version : {1, 2}) {
        WriteFile(R"({"GadsmeRemoteConfig": {"Version": )" + ToText(version) + "}}");
        // Coming back from a pause makes the service fetch again. What it finds is held back, so
        // the percentage stays at 25 until TryUpdateConfig takes it: version 1 is not higher than
        // the one in use, version 2 is.
        GetRuntime().SetPaused(true);
        GetRuntime().SetPaused(false);
        RunFrames(5);
        EXPECT_EQ(PercentOf("mall_1"), ShippedPercent);
        EXPECT_EQ(
            bool(Services().Resolve<RemoteConfigService>().TryUpdateConfig<GadsmeRemoteConfig>()),
            version == 2);
    }
    // The record just taken has a version but no levels, so the share falls to 0, not back to a
    // default.
    EXPECT_EQ(PercentOf("mall_1"), 0);
}

// Adds nothing to the base. Its type name is the name that adapters are asked for, unless an alias
// is set.
struct Tuning final : BaseRemoteConfig {};

// An adapter whose behaviour the test sets beforehand: it throws in its first "failures"
// initializations, and when slow it delivers a frame late. A name is noted before any waiting, so
// "asked" also shows requests that lost the race.
struct Source final : IRemoteConfigAdapter, Owner {
    TaskOf<AdapterInitState> AsyncInit(CancellationToken) override {
        if (++initCount <= failures) {
            throw std::runtime_error("no luck");
        }
        co_return AdapterInitState::Success;
    }

    TaskOf<RecordPointer> AsyncLoadConfig(std::string name, RecordReader read, AddException,
                                          CancellationToken token) override {
        asked.push_back(name);
        if (isSlow) {
            co_await NextFrame(token);
        }
        co_return read(record);
    }

    std::string record = "{}";
    int failures = 0;
    bool isSlow = false;
    int initCount = 0;
    Texts asked;
};

class RemoteSourcesTest : public EngineTest {
public:
    std::shared_ptr<Source> first = std::make_shared<Source>();
    std::shared_ptr<Source> second = std::make_shared<Source>();
};

TEST_F(RemoteSourcesTest, OnlyAdaptersThatFailedAreTriedAgain) {
    first->failures = 2;
    // Two failures mean two repeats, and at this interval both have to fit into the half second
    // allowed below.
    RemoteConfigService service({first, second}, {.adaptersInitInterval = 100});
    Texts outcomes;
    service.OnInitInfo.Subscribe(this, [&](const std::vector<AdapterInitInfo>& infos) {
        for (const AdapterInitInfo& info : infos) {
            outcomes.push_back(EnumName(info.adapterInitState) + info.exception);
        }
    });
    service.InitAdapters({});
    EXPECT_EQ(ErrorOf([&] { RemoteConfigExtensions::GetConfigOrException<Tuning>(service); }),
              "Config is missing: Tuning");

    ASSERT_TRUE(RunUntil([&] { return service.IsInitialized(); }, 0.5));
    // Two reports of two adapters each, with the exception's text right after the state. The
    // second adapter is listed as a success again, but its count of 1 shows that it was not
    // initialized twice.
    EXPECT_THAT(outcomes, ElementsAre("Failureno luck", "Success", "Failureno luck", "Success"));
    EXPECT_EQ(second->initCount, 1);
}

TEST_F(RemoteSourcesTest, TheFirstAdapterToDeliverWins) {
    first->record = R"({"Version": 1})";
    second->record = R"({"Version": 2})";
    RemoteConfigService sequential({first, second}, {.configLoadType = ConfigLoadType::Sequential});
    sequential.InitAdapters({});
    EXPECT_EQ(sequential.TryGetConfig<Tuning>()->RawData(), first->record);
    // In sequence, the second adapter is not even asked once the first has delivered.
    EXPECT_THAT(second->asked, testing::IsEmpty());

    // Asked side by side, the slow first adapter loses. Three frames later its answer has arrived
    // and must not replace the one in use; it is the time of delivery that decides, not the order
    // in the list.
    first->isSlow = true;
    RemoteConfigService parallel({first, second}, {});
    parallel.SetConfigAlias<Tuning>("tuning_b").InitAdapters({});
    EXPECT_EQ(parallel.TryGetConfig<Tuning>()->Version(), 2u);
    RunFrames(3);
    EXPECT_EQ(parallel.TryGetConfig<Tuning>()->Version(), 2u);
    // One name from each service: the type's name from the sequential one, the alias from the
    // parallel one.
    EXPECT_THAT(first->asked, ElementsAre("Tuning", "tuning_b"));
}

}  // namespace
}  // namespace Testing

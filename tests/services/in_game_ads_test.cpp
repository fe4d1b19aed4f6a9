/*
 * Runs the installed ad services over surfaces spawned in front of a camera, with small fakes for
 * the connection and the scene loading. A test calls Start first, adds surfaces, announces a level
 * with Load and then lets the connection succeed with Connect; only after that do placements
 * become active. Play moves fixed updates and frames on together, which gives visibility checks
 * and timed steps the time they need. Results are read from the active placements, the tint of a
 * surface's picture and the recorded analytics events.
 */
#include "app/installers/gadsme_installer.h"
#include "engine/render/camera.h"
#include "foundation/camera/main_camera_provider_service.h"
#include "foundation/scenes/scene_service.h"
#include "foundation/ticks/updater.h"
#include "providers/in_game_ads/local_in_game_ads.h"
#include "services/in_game_ads/banner_view.h"
#include "services/in_game_ads/gadsme_remote_config.h"
#include "services/network_time/ntp_service.h"
#include "services/remote_config/remote_config_service.h"
#include "services/services_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Game;
using testing::ElementsAre;
using testing::IsEmpty;

struct Connection final : INTPService {
    bool IsConnected() const override { return isConnected; }
    double UtcNowSeconds() const override { return 0.0; }
    DateTime UtcNow() const override { return {}; }
    // Drops the connection and never calls back, so whoever asks has to poll IsConnected. That is
    // what makes a newly loaded level dark until the test calls Connect again.
    void Request(std::function<void()>) override { isConnected = false; }

    bool isConnected = false;
};

// Loads nothing. The tests raise the inherited loaded and unloaded events by hand, which lets them
// choose the moment of each.
struct Levels final : ISceneService {
    Task LoadAsync(std::string, CancellationToken) override { return {}; }
    void Unload(const std::string&) override {}
    void UnloadCurrentScene() override {}
};

/// The surfaces stand at the origin, and the camera looks at them from two and a half metres.
class InGameAdsTest : public ServicesTest {
public:
    void Start() {
        using namespace Pelta::RemoteConfig;
        // Bound under its own type as well, so that Analytics() reaches the recorder that the
        // services write to.
        Services().Bind<RecordingAnalytics>().As<IAnalyticsService, RecordingAnalytics>();
        Services().Bind<Connection>().As<INTPService, Connection>();
        Services().Bind<Levels>().As<ISceneService>();
        Services().Bind<IFixedUpdater>();
        Services().Bind<MainCameraProviderService>().As<IMainCameraProviderService>();
        Services().Bind<RemoteConfigService>(RemoteConfigAdapters(), RemoteConfigSettings());
        GadsmeInstaller::InstallBindings(Services());
        Services().Start();

        // Only "half" and "all" have a share of their own; other level names, such as "mall_1",
        // are absent from this default.
        GadsmeDefaultConfig config;
        FromJson(Json::Parse(R"({"levelConfigs": {"half": {"PercentVideoBanners": 50},
                                                  "all": {"PercentVideoBanners": 100}}})"),
                 config);
        Services().Resolve<RemoteConfigService>().AddDefaultConfig(config);
    }

    SceneObject& AddSurface(const std::string& viewType) {
        // The view type is pasted into the JSON as it is, so it must not contain quotes or
        // backslashes.
        return Spawn(R"({"template": "templates/ad_surface.json", "$viewType": ")" + viewType +
                     "\"}");
    }

    void Load(const std::string& level) {
        Services().Resolve<ISceneService>().OnSceneLoaded(level);
        Play(0.1);
    }

    void Connect() {
        Services().Resolve<Connection>().isConnected = true;
        Play(0.1);
    }

    void Play(double seconds) {
        for (double time = 0.0; time < seconds; time += FrameTime) {
            // The fixed update is raised by hand, once before each frame, so code that listens to
            // it moves on together with code that runs by frames.
            Services().Resolve<IFixedUpdater>().OnFixedUpdate(Time::FixedDelta);
            RunFrames();
        }
    }

    static int CountActive(AdFormatKind kind) {
        return int(std::ranges::count(AdPlacement::Active(), kind,
                                      [](const auto& placement) { return placement->Kind(); }));
    }

    static bool ShowsOwnPicture(const SceneObject& surface) {
        // The tint tells what is on show: white while the surface has its own picture, another
        // colour while an ad has taken its place.
        return surface.Find("Picture")->RequireComponent<SpriteRenderer>().GetColor() ==
               Color::White;
    }

    RecordingAnalytics& Analytics() { return Services().Resolve<RecordingAnalytics>(); }

    // Forward is +z here, so the half turn points the camera from z = 2.5 back at the surfaces. A
    // member initializer spawns it, so it is there before Start.
    SceneObject& camera = Spawn(
        R"({"position": [0, 1.7, 2.5], "rotation": [0, 180, 0], "components": {"Camera": {}}})");
};

TEST_F(InGameAdsTest, EachLevelHasItsShareOfVideoAndAlwaysOne) {
    Start();
    for (const char* viewType : {"Hybrid", "Hybrid", "Banner", "Hybrid", "Hybrid"}) {
        AddSurface(viewType);
    }
    // Of the five surfaces, only the four Hybrid ones can turn to video. Half of five is 2.5 and
    // gives 3, all gives 4 because the Banner stays a banner, and a level without a share still
    // gets 1.
    for (const auto& [level, videos] :
         std::vector<std::pair<std::string, int>>{{"unknown", 1}, {"half", 3}, {"all", 4}}) {
        Load(level);
        EXPECT_THAT(AdPlacement::Active(), IsEmpty()) << "Dark until the network time answers";
        Connect();
        EXPECT_EQ(CountActive(AdFormatKind::Video), videos) << level;
        EXPECT_EQ(CountActive(AdFormatKind::Banner), 5 - videos) << level;
    }
}

TEST_F(InGameAdsTest, AnAdShowsOnlyWhileMostOfItsSurfaceCanBeSeen) {
    Start();
    const SceneObject& surface = AddSurface("Banner");
    const auto blockAt = [&](const char* x) -> SceneObject& {
        SceneObject& pillar = Spawn(std::string(R"({"position": [)") + x + R"(, 1.7, 0.5],
            "components": {"BoxCollider": {"size": [0.4, 1, 0.1]}}})");
        Play(0.1);
        return pillar;
    };
    Load("mall_1");
    EXPECT_TRUE(ShowsOwnPicture(surface));
    Connect();
    EXPECT_FALSE(ShowsOwnPicture(surface));

    blockAt("0");
    EXPECT_FALSE(ShowsOwnPicture(surface));
    // Seen from z = 2.5, a pillar 0.4 wide at z = 0.5 hides a strip about 0.5 wide at the origin.
    // The first hides roughly -0.25 to 0.25, which leaves enough in view; the second adds about
    // 0.5 to 1.0 and tips the balance.
    SceneObject& second = blockAt("0.6");
    EXPECT_TRUE(ShowsOwnPicture(surface));
    EXPECT_THAT(AdPlacement::Active(), IsEmpty());
    second.Destroy();
    Play(0.1);
    EXPECT_FALSE(ShowsOwnPicture(surface));

    // Without the half turn the camera looks away from the surface, which must count as unseen
    // although nothing stands in between.
    camera.GetTransform().SetLocalEulerAngles(Vec3::Zero);
    Play(0.1);
    EXPECT_TRUE(ShowsOwnPicture(surface));
}

TEST_F(InGameAdsTest, ASeenAdReportsEachStepOnceUnderTheLevelsName) {
    Start();
    SceneObject& surface = AddSurface("Hybrid");
    Load("mall_1");
    Connect();
    Play(5.0);
    // The tap near the corner misses the ad, so the two taps together must give a single click
    // event.
    Tap({20, 20});
    Tap({640, 360});

    // Index 3 is the impression, the fourth event in the list below. It has to be read before
    // Take, which empties the recorder.
    EXPECT_EQ(Analytics().events.at(3)->Parameters().Dump(),
              R"({"format":"Video","ad_type":"video","placement_name":"mall_1","connection":false,)"
              R"("placementId":"video_16x9","currency":"USD","revenue":0.002,)"
              R"("line_item_type":"house","country_code":"ZZ"})");
    EXPECT_THAT(Analytics().Take(), ElementsAre("gadsme_ads_load loaded", "gadsme_ads_visible",
                                                "gadsme_ads_viewable", "gadsme_ads_impression",
                                                "video_ads_watch watched", "gadsme_ads_click"));

    // The presenters outlive the level's objects until its unloading is announced.
    surface.Destroy();
    Play(0.1);
    Services().Resolve<ISceneService>().OnSceneUnloaded("mall_1");
    // A handler left here would go on being called for a surface that no longer exists.
    EXPECT_EQ(Services().Resolve<IFixedUpdater>().OnFixedUpdate.HandlerCount(), 0);
    EXPECT_THAT(AdPlacement::Active(), IsEmpty());
}

TEST_F(InGameAdsTest, WithoutAnAdToLoadTheSurfaceKeepsItsOwnPicture) {
    // Has to come before Start, as the services may load this config from then on. With no formats
    // there is no ad to give, and three seconds of play must bring one failure report, not a
    // series of them.
    Configure(LocalInGameAdsSettings::Path, R"({"formats": {}})");
    Start();
    const SceneObject& surface = AddSurface("Banner");
    Load("mall_1");
    Connect();
    Play(3.0);
    EXPECT_TRUE(ShowsOwnPicture(surface));
    EXPECT_THAT(Analytics().Take(), ElementsAre("gadsme_ads_load failed"));
}

}  // namespace
}  // namespace Testing

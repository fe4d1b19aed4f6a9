/*
 * Creates a presenter for each banner view found when a scene loads. Views of the plain banner
 * type go straight to banner presenters, while the others are shuffled and divided by the level's
 * video percentage. The presenters live in `_activePresenters` until the scene is unloaded or
 * another load replaces them.
 */
#include "services/in_game_ads/gadsme_banners_service.h"

#include "foundation/extensions/collection_extensions.h"
#include "foundation/logging/log_service.h"
#include "foundation/scenes/scene_service.h"
#include "services/in_game_ads/gadsme_level_config_provider.h"
#include "services/network_time/ntp_service.h"

namespace Game {

GadsmeBannersService::GadsmeBannersService(ISceneService& sceneService,
                                           const GadsmeLevelConfigProvider& configProvider,
                                           INTPService& ntpService, IFixedUpdater& fixedUpdater,
                                           const IMainCameraProviderService& cameraProvider,
                                           const IInGameAds& inGameAds, ILogService& logService)
    : _configProvider(configProvider),
      _ntpService(ntpService),
      _fixedUpdater(fixedUpdater),
      _cameraProvider(cameraProvider),
      _inGameAds(inGameAds),
      _logService(logService) {
    sceneService.OnSceneLoaded.Subscribe(this, &GadsmeBannersService::SceneLoadedHandler);
    sceneService.OnSceneUnloaded.Subscribe(this, [this] { _activePresenters.clear(); });
}

void GadsmeBannersService::SceneLoadedHandler(const std::string& sceneName) {
    // With `NTPService` this drops the connected state until a server answers, and presenters keep
    // their ads hidden for that time.
    _ntpService.Request();
    // Repeated here so that a load with no unload before it does not leave presenters of the
    // earlier scene in the list.
    _activePresenters.clear();

    std::vector<BannerView*> videoCandidates;
    std::vector<BannerView*> banners;
    // `Video` and `Hybrid` views are both candidates, so the percentage is applied to the two
    // kinds together.
    for (BannerView* view : Engine::FindObjectsOfType<BannerView>()) {
        (view->ViewType() == BannerViewType::Banner ? banners : videoCandidates).push_back(view);
    }
    SplitVideoCandidates(std::move(videoCandidates),
                         _configProvider.GetLevelConfig(sceneName).PercentVideoBanners);
    for (BannerView* view : banners) {
        AddPresenter(*view, BannerPresenterType::Banner);
    }
    _logService.Log(Engine::Format("Loaded presenters. Scene: {0} Count: {1}", sceneName,
                                   _activePresenters.size()),
                    LOG_TAG);
}

void GadsmeBannersService::SplitVideoCandidates(std::vector<BannerView*> candidates,
                                                int percentVideoBanners) {
    // The split below goes by position, so the shuffle is what varies which surfaces get video
    // from one load to the next.
    ListExtensions::Shuffle(candidates);
    int videoCount = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // The position as a percentage of the list, cut to a whole number: 4 candidates give 0,
        // 25, 50 and 75. At 30 percent the first two therefore get video. An empty list never
        // reaches the division.
        const int share = int(float(i) / float(candidates.size()) * 100.0f);
        const bool isVideo = share <= percentVideoBanners;
        videoCount += isVideo ? 1 : 0;
        AddPresenter(*candidates[i],
                     isVideo ? BannerPresenterType::Video : BannerPresenterType::Banner);
    }
    _logService.Log(Engine::Format("Spawned video presenters count: {0}", videoCount), LOG_TAG);
}

void GadsmeBannersService::AddPresenter(BannerView& view, BannerPresenterType type) {
    // Held by pointer because a presenter subscribes with its own `this`, so its address must stay
    // the same when the vector grows.
    _activePresenters.push_back(std::make_unique<BannerPresenter>(
        view, type, _fixedUpdater, _cameraProvider, _ntpService, _inGameAds));
}

}  // namespace Game

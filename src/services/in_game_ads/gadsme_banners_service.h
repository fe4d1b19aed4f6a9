#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/in_game_ads/banner_presenter.h"

namespace Game {

class GadsmeLevelConfigProvider;
class ILogService;
class ISceneService;

/// Gives each ad surface of the loaded level a presenter, and decides which of them carry video.
class GadsmeBannersService final : public Engine::Owner {
public:
    static constexpr const char* LOG_TAG = "GadsmeBannersService";

    GadsmeBannersService(ISceneService& sceneService,
                         const GadsmeLevelConfigProvider& configProvider, INTPService& ntpService,
                         IFixedUpdater& fixedUpdater,
                         const IMainCameraProviderService& cameraProvider,
                         const IInGameAds& inGameAds, ILogService& logService);

private:
    void SceneLoadedHandler(const std::string& sceneName);
    /// The first of the shuffled candidates always gets video, even at 0 percent.
    void SplitVideoCandidates(std::vector<BannerView*> candidates, int percentVideoBanners);
    void AddPresenter(BannerView& view, BannerPresenterType type);

    const GadsmeLevelConfigProvider& _configProvider;
    INTPService& _ntpService;
    IFixedUpdater& _fixedUpdater;
    const IMainCameraProviderService& _cameraProvider;
    const IInGameAds& _inGameAds;
    ILogService& _logService;
    std::vector<std::unique_ptr<BannerPresenter>> _activePresenters;
};

}  // namespace Game

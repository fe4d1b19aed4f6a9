#pragma once

#include "services/in_game_ads/banner_view.h"

namespace Game {

class IFixedUpdater;
class IInGameAds;
class IMainCameraProviderService;
class INTPService;

enum class BannerPresenterType { Banner, Video };

/// Switches one surface's ad on only while the player can really see it and there is a connection.
class BannerPresenter final : public Engine::Owner {
public:
    BannerPresenter(BannerView& view, BannerPresenterType presenterType,
                    IFixedUpdater& fixedUpdater, const IMainCameraProviderService& cameraProvider,
                    const INTPService& ntpService, const IInGameAds& inGameAds);

private:
    void UpdateVisible();
    /// On screen, with a clear line from at least half of its ray points to the camera.
    bool IsVisibleBanner() const;

    const IMainCameraProviderService& _cameraProvider;
    const INTPService& _ntpService;
    const IInGameAds& _inGameAds;
    Engine::Handle<BannerView> _view;
    BannerView::RayPoints _rayPoints;
    Engine::Handle<AdPlacement> _placement;
    bool _placementIsRendered = false;
};

}  // namespace Game

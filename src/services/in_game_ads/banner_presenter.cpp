/*
 * Decides on each fixed update whether one surface shows its ad or its own picture. The
 * constructor picks the ray points and the placement for the presenter's type once.
 * `UpdateVisible` then checks the connection, the view and the line of sight, and switches the
 * placement's object and the picture to match.
 */
#include "services/in_game_ads/banner_presenter.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/camera/main_camera_provider_service.h"
#include "foundation/ticks/updater.h"
#include "providers/in_game_ads/in_game_ads.h"
#include "services/network_time/ntp_service.h"

namespace Game {

BannerPresenter::BannerPresenter(BannerView& view, BannerPresenterType presenterType,
                                 IFixedUpdater& fixedUpdater,
                                 const IMainCameraProviderService& cameraProvider,
                                 const INTPService& ntpService, const IInGameAds& inGameAds)
    : _cameraProvider(cameraProvider), _ntpService(ntpService), _inGameAds(inGameAds), _view(view) {
    const bool isVideo = presenterType == BannerPresenterType::Video;
    _rayPoints = isVideo ? view.VideoRayPoints() : view.BannerRayPoints();
    _placement = isVideo ? view.VideoPlacement() : view.BannerPlacement();

    fixedUpdater.OnFixedUpdate.Subscribe(this, &BannerPresenter::UpdateVisible);
    if (_placement) {
        // Only remembered here; the picture follows at the next fixed update.
        _placement->OnRenderChanged.Subscribe(
            this, [this](bool isRendered) { _placementIsRendered = isRendered; });
    }
}

void BannerPresenter::UpdateVisible() {
    if (!_view) {
        return;
    }
    // Without ray points `IsVisibleBanner` would need 0 clear lines out of 0 and answer true, so
    // that case has to be caught here.
    if (!_ntpService.IsConnected() || !_placement || _rayPoints.empty()) {
        _view->Hide();
        return;
    }
    const bool isVisible = IsVisibleBanner();
    _placement->GetObject().SetActive(isVisible);
    // The picture goes dark only once the placement has reported that it is rendered, so a surface
    // whose ad is still to appear keeps its picture.
    _view->SetPictureActive(!(isVisible && _placementIsRendered));
}

bool BannerPresenter::IsVisibleBanner() const {
    const Engine::Camera* camera = _cameraProvider.CurrentCamera();
    if (!camera || !_view->IsPictureInView()) {
        return false;
    }
    const Engine::Vec3 eye = camera->GetTransform().Position();
    // Half, rounded up: 5 points need 3 clear lines, 4 points need 2.
    const std::size_t required = (_rayPoints.size() + 1) / 2;
    std::size_t successes = 0;
    std::size_t failures = 0;
    for (const Engine::Handle<Engine::Transform>& point : _rayPoints) {
        const Engine::Vec3 toEye = eye - point->Position();
        const bool isBlocked = Engine::Physics::Raycast({point->Position(), toEye}, toEye.Length(),
                                                        _inGameAds.InteractionLayerMask(),
                                                        Engine::TriggerInteraction::Ignore)
                                   .has_value();
        ++(isBlocked ? failures : successes);
        // Stops casting rays once the result is settled. With 5 points, 3 clear lines are enough,
        // and 3 blocked ones leave only 2 that could still be clear.
        if (successes == required || _rayPoints.size() - failures < required) {
            break;
        }
    }
    return successes == required;
}

}  // namespace Game

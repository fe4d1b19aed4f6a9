/*
 * Binds a surface's parts to its config fields and switches between ad and picture. The picture is
 * only recoloured, not deactivated.
 */
#include "services/in_game_ads/banner_view.h"

namespace Game {

void BannerView::Describe(Engine::Fields& fields) {
    fields("viewType", _viewType);
    fields.Required("picture", _picture);
    fields("activePictureColor", _activePictureColor);
    fields("inactivePictureColor", _inactivePictureColor);
    fields("bannerRayPoints", _bannerRayPoints);
    fields("videoRayPoints", _videoRayPoints);
    fields("bannerPlacement", _bannerPlacement);
    fields("videoPlacement", _videoPlacement);
}

void BannerView::SetPictureActive(bool isActive) {
    _picture->SetColor(isActive ? _activePictureColor : _inactivePictureColor);
}

void BannerView::Hide() {
    // Covers both placements because a presenter knows only the one for its own type.
    for (const Engine::Handle<AdPlacement>& placement : {_bannerPlacement, _videoPlacement}) {
        if (placement) {
            placement->GetObject().SetActive(false);
        }
    }
    // Without this the picture would keep its inactive colour with no ad over it.
    SetPictureActive(true);
}

}  // namespace Game

/*
 * Swaps the character at the presentation point and restarts the purchase effect on demand.
 */
#include "flow/shop/shop_player_presentation.h"

namespace Game {

void ShopPlayerPresentation::Describe(Engine::Fields& fields) {
    fields.Required("presentationPoint", _presentationPoint);
    fields.Required("purchaseEffect", _purchaseEffect);
}

void ShopPlayerPresentation::UpdatePresentation(const Engine::Template& presentationObject) {
    // There is nobody to remove on the first call.
    if (_playerPresentation) {
        _playerPresentation->Destroy();
    }
    _playerPresentation = presentationObject.Instantiate(
        _presentationPoint->Position(), _presentationPoint->Rotation(), _presentationPoint.Get());
}

void ShopPlayerPresentation::PlayPurchaseEffect() {
    // Switching the object off and on and rewinding to zero lets a second purchase restart an
    // effect still running.
    HidePurchaseEffect();
    _purchaseEffect->GetObject().SetActive(true);
    _purchaseEffect->SetTime(0.0f);
    _purchaseEffect->Play();
}

}  // namespace Game

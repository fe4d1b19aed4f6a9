/*
 * Carries out the two ways of paying, each of which marks the skin as purchased in the storage
 * before it reports through `finished`. Coins settle within the call, while an ad answers from its
 * own callback.
 */
#include "flow/shop/shop_items_purchase_variant.h"

#include "flow/shop/shop_data_storage.h"
#include "flow/wallet/player_data_storage.h"
#include "services/ads/advertising_service.h"
#include "services/analytics/events/placements.h"

namespace Game {

void ShopItemPurchaseByCurrency::TryPurchase(const PurchaseItemData& data, Finished finished) {
    const bool isPaid = _wallet.TryConsume(ConsumableType::Coins, data.Data->unlockPrice);
    if (isPaid) {
        _storage.PurchaseItem(data.Name);
    }
    finished(isPaid, isPaid, data, Placements::SPECIFIC_CURRENCY);
}

void ShopItemPurchaseByAds::TryPurchase(const PurchaseItemData& data, Finished finished) {
    // The handle tests false if this object is gone when the ad ends, and nothing is then counted
    // or reported. An unwatched ad never reaches `CountAd`.
    const auto adEnded = [self = Engine::Handle(this), data, finished](bool isWatched) {
        if (self) {
            finished(isWatched, isWatched && self->CountAd(data), data, Placements::SPECIFIC_ADS);
        }
    };
    if (_advertisingService.TryShowRewarded(adEnded, Placements::UNLOCK_SHOP_SKIN)) {
        return;
    }
    if (data.View) {
        data.View->ShowAdsNotReady();
    }
    finished(false, false, data, Placements::SPECIFIC_ADS);
}

// For ads `unlockPrice` is a number of ads: at a price of 3, a count going from 2 to 3 unlocks the
// skin.
bool ShopItemPurchaseByAds::CountAd(const PurchaseItemData& data) {
    _storage.AddAdsWatchedCount(data.Name);
    const bool isReached = _storage.GetAdsWatchedCount(data.Name) >= data.Data->unlockPrice;
    if (isReached) {
        _storage.PurchaseItem(data.Name);
    }
    return isReached;
}

}  // namespace Game

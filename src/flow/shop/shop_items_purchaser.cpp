/*
 * Picks the way of paying from the skin's unlock condition, passes the outcome to the caller and
 * reports new unlocks to analytics. Skins earned by wins skip payment and go straight to the
 * storage.
 */
#include "flow/shop/shop_items_purchaser.h"

#include "flow/shop/shop_data_storage.h"
#include "services/analytics/events/placements.h"
#include "services/analytics/events/skin_events.h"

namespace Game {

ShopItemsPurchaser::ShopItemsPurchaser(ShopDataStorage& storage, PlayerDataStorage& wallet,
                                       IAdvertisingService& advertisingService,
                                       IAnalyticsService& analytics)
    : _storage(storage), _analytics(analytics) {
    _purchaseVariants[UnlockShopItemCondition::Ads] =
        std::make_unique<ShopItemPurchaseByAds>(advertisingService, storage);
    _purchaseVariants[UnlockShopItemCondition::Currency] =
        std::make_unique<ShopItemPurchaseByCurrency>(wallet, storage);
}

void ShopItemsPurchaser::TryPurchaseItem(const PurchaseItemData& data,
                                         ResultCallback resultCallback) {
    // The callback is copied because an ad may end long after this call has returned.
    const auto finished = [this, resultCallback](bool isSucceed, bool isOwned,
                                                 const PurchaseItemData& item,
                                                 std::string_view unlockType) {
        resultCallback(isOwned, item.Name);
        // An ad that was watched but was not the last one needed arrives as paid and not owned, so
        // the caller is answered and no unlock is reported.
        if (isSucceed && isOwned) {
            ReportUnlocked(item, unlockType);
        }
    };
    // `at` throws for a condition that the constructor gave no variant.
    _purchaseVariants.at(data.Data->unlockShopItemCondition)->TryPurchase(data, finished);
}

void ShopItemsPurchaser::PurchaseItem(const PurchaseItemData& data) {
    _storage.PurchaseItem(data.Name);
    ReportUnlocked(data, Placements::PROGRESSION_ADS);
}

void ShopItemsPurchaser::ReportUnlocked(const PurchaseItemData& data, std::string_view unlockType) {
    _analytics.SendEvent(
        SkinUnlockedAnalyticsEvent(Engine::EnumName(data.Category), data.Name, unlockType));
}

}  // namespace Game

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "flow/shop/shop_items_purchase_variant.h"
#include "services/analytics/analytics_service.h"

namespace Game {

/// Sells or grants skins, and reports each one that is unlocked.
class ShopItemsPurchaser final {
public:
    using ResultCallback = std::function<void(bool isOwned, const std::string& name)>;

    ShopItemsPurchaser(ShopDataStorage& storage, PlayerDataStorage& wallet,
                       IAdvertisingService& advertisingService, IAnalyticsService& analytics);

    /// Answers once: at once for coins, and after the ad for ads. Throws for a skin that is free.
    void TryPurchaseItem(const PurchaseItemData& data, ResultCallback resultCallback);
    /// Grants a skin that was earned by wins.
    void PurchaseItem(const PurchaseItemData& data);

private:
    void ReportUnlocked(const PurchaseItemData& data, std::string_view unlockType);

    ShopDataStorage& _storage;
    IAnalyticsService& _analytics;
    std::map<UnlockShopItemCondition, std::unique_ptr<ShopItemsPurchaseVariant>> _purchaseVariants;
};

}  // namespace Game

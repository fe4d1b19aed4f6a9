#pragma once

#include <functional>
#include <string_view>

#include "flow/shop/purchase_item_data.h"

namespace Game {

class IAdvertisingService;
class PlayerDataStorage;
class ShopDataStorage;

/// One way of paying for a skin.
class ShopItemsPurchaseVariant : public Engine::Owner {
public:
    /// `isSucceed`: something was paid. `isAvailableToUnlock`: the skin is owned now.
    using Finished = std::function<void(bool isSucceed, bool isAvailableToUnlock,
                                        const PurchaseItemData& data, std::string_view unlockType)>;

    /// Calls `finished` once, at once or later.
    virtual void TryPurchase(const PurchaseItemData& data, Finished finished) = 0;
};

class ShopItemPurchaseByCurrency final : public ShopItemsPurchaseVariant {
public:
    ShopItemPurchaseByCurrency(PlayerDataStorage& wallet, ShopDataStorage& storage)
        : _wallet(wallet), _storage(storage) {}

    void TryPurchase(const PurchaseItemData& data, Finished finished) override;

private:
    PlayerDataStorage& _wallet;
    ShopDataStorage& _storage;
};

/// Each attempt shows one ad, and counts it toward the price.
class ShopItemPurchaseByAds final : public ShopItemsPurchaseVariant {
public:
    ShopItemPurchaseByAds(IAdvertisingService& advertisingService, ShopDataStorage& storage)
        : _advertisingService(advertisingService), _storage(storage) {}

    void TryPurchase(const PurchaseItemData& data, Finished finished) override;

private:
    /// True if that was the last one needed.
    bool CountAd(const PurchaseItemData& data);

    IAdvertisingService& _advertisingService;
    ShopDataStorage& _storage;
};

}  // namespace Game

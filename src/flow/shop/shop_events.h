// What the shop's controller tells its window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "flow/shop/shop_config.h"

namespace Game {

struct LoadTabButtonData {
    std::string TabName;
    std::function<void(ItemCategory)> ActivationHandler;
    ItemCategory Category = ItemCategory::Hunter;
};

struct TabsLoadResponse {
    ItemCategory SelectedCategory = ItemCategory::Hunter;
    std::vector<LoadTabButtonData> ButtonData;
};

/// One skin, as its cell shows it.
struct LoadShopItemModel {
    int Id = 0;  ///< Its index in its collection.
    Engine::Asset<Engine::Sprite> Icon;
    Game::UnlockShopItemCondition UnlockShopItemCondition{};
    bool IsPurchased = false;
    bool AvailableToPurchase = false;       ///< False where the coins do not suffice.
    bool IsAvailableByProgression = false;  ///< False where the wins do not suffice.
    std::string LockText;                   ///< "150", "1/3" or "Win 8".
    std::function<void(const std::string& name)> ClickHandler;
    std::string Name;
    bool ShowAfterUnlock = false;
};

struct ItemLoadResponse {
    std::string SelectedItemName;
    std::vector<LoadShopItemModel> ItemModels;
};

struct UpdateAvailabilityToPurchaseModel {
    std::string Name;
    bool IsAvailableToPurchase = false;
};

struct PurchaseItemUpdatedResponse {
    std::vector<UpdateAvailabilityToPurchaseModel> Models;
};

struct AdsWatchResponse {
    std::string ItemName;
    std::string PriceText;
};

struct ItemPurchaseRequest {
    std::string ItemName;
    const ShopItemData& ItemData;
};

}  // namespace Game

#pragma once

#include <string>

#include "engine/core/owner.h"
#include "flow/shop/shop_config.h"

namespace Game {

/// What a purchase needs of the cell that it was started from.
class IShopItemView {
public:
    virtual ~IShopItemView() = default;
    /// Only the cell of a skin that costs ads has anything to show.
    virtual void ShowAdsNotReady() {}
};

struct PurchaseItemData {
    std::string Name;
    ItemCategory Category = ItemCategory::Hunter;
    const ShopItemData* Data = nullptr;  ///< Lives as long as the config.
    Engine::Handle<IShopItemView> View;  ///< Empty outside the shop's window.
};

}  // namespace Game

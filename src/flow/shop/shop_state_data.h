#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace Game {

enum class UnlockItemState { Locked = 0, UnlockedForPurchase = 1, Purchased = 2 };

struct ItemUnlockSaveData {
    std::string name;
    UnlockItemState unlockItemState = UnlockItemState::Locked;
    int adsWatchedCount = 0;

    void Describe(Engine::Fields& fields) {
        fields("name", name);
        fields("unlockItemState", unlockItemState);
        fields("adsWatchedCount", adsWatchedCount);
    }
};

/// The saved skins of one role. Its key is the category's name.
struct ShopStateData {
    std::string selectedItemName;
    /// The earlier form, which knew skins by their place. It is read once, and stored empty.
    std::vector<ItemUnlockSaveData> itemsUnlockedInfo;
    std::vector<ItemUnlockSaveData> itemsUnlockData;  ///< In the order of the config.

    void Describe(Engine::Fields& fields) {
        fields("selectedItemName", selectedItemName);
        fields("itemsUnlockedInfo", itemsUnlockedInfo);
        fields("itemsUnlockData", itemsUnlockData);
    }
};

}  // namespace Game

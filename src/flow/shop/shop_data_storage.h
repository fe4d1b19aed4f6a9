#pragma once

#include <map>
#include <string>

#include "flow/shop/shop_config.h"
#include "flow/shop/shop_state_data.h"

namespace Game {

/// Which skins are owned and worn. Every change is saved at once. A name or a category that the
/// config does not have throws.
class ShopDataStorage final {
public:
    /// Reads the saved records and fits them to the skins that there are now.
    explicit ShopDataStorage(const ShopConfig& shopConfig);

    const std::string& GetSelectedName(ItemCategory category) const;
    void SaveSelectedItemIndex(ItemCategory category, const std::string& name);

    /// Its index in its category's collection.
    int GetIdByName(const std::string& name) const { return Locate(name).IndexInCollection; }
    ItemCategory GetItemCategory(const ItemUnlockSaveData& record) const;
    int Count(ItemCategory category) const;
    /// Null if there is no such category.
    const ShopItemData* GetShopItemData(ItemCategory category, int index) const;
    const GameplaySkinData& GetGameplaySkinData(ItemCategory category, int index) const;

    bool IsItemPurchased(const std::string& name) const;
    bool ItemIsPurchased(const std::string& name) const { return IsItemPurchased(name); }
    void PurchaseItem(const std::string& name) { SetState(name, UnlockItemState::Purchased); }
    void LockItem(const std::string& name) { SetState(name, UnlockItemState::Locked); }
    void UnlockAll();

    int GetAdsWatchedCount(const std::string& name) const { return Record(name).adsWatchedCount; }
    void AddAdsWatchedCount(const std::string& name, int value = 1);

private:
    /// Where a skin's record lies.
    struct ItemUnlockStorageData {
        int IndexInCollection = 0;
        ItemCategory Category = ItemCategory::Hunter;
    };

    void Load(const ShopCategoryData& data);
    const ItemUnlockStorageData& Locate(const std::string& name) const;
    const ItemUnlockSaveData& Record(const std::string& name) const;
    ItemUnlockSaveData& EditRecord(const std::string& name);
    void SetState(const std::string& name, UnlockItemState state);
    void Save(ItemCategory category) const;

    const ShopConfig& _shopConfig;
    std::map<ItemCategory, ShopStateData> _shopStateData;
    std::map<std::string, ItemUnlockStorageData> _allItems;
};

}  // namespace Game

#pragma once

#include <optional>
#include <string>

#include "flow/unlock/unlock_item_presentation.h"
#include "flow/unlock/unlock_items_progression_storage.h"
#include "gameplay/game_mode.h"

namespace Game {

class LevelsProgressionStorage;
class ShopItemsPurchaser;

/// The skin that the player's role is earning by wins.
class UnlockItemController final {
public:
    UnlockItemController(const ShopConfig& shopConfig, ShopItemsPurchaser& itemsPurchaser,
                         const UnlockItemsProgressionStorage& unlockItemsProgressionStorage,
                         const LevelsProgressionStorage& levelsProgressionStorage);

    /// Chooses whose skins the rest is about. `NewItemUnlocker::CanEnter` calls it.
    void Setup(GameMode role);
    bool HasItems(bool levelJustPassed) const;
    /// Finds the current skin.
    void Load(bool levelJustPassed);

    // These throw unless the last `Load` found a skin.
    const std::string& ItemName() const { return GetItemData().name; }
    const ShopItemData& GetItemData() const;
    UnlockItemPresentation Presentation() const;
    FloatRange UpdateFillData() const { return CurrentItem().Progression; }
    void UnlockSkin();

private:
    const ItemToUnlockProgressionData& CurrentItem() const;
    int WinCount() const;

    const ShopConfig& _shopConfig;
    ShopItemsPurchaser& _itemsPurchaser;
    const UnlockItemsProgressionStorage& _unlockItemsProgressionStorage;
    const LevelsProgressionStorage& _levelsProgressionStorage;
    ItemCategory _selectedCategory = ItemCategory::Hunter;
    std::optional<ItemToUnlockProgressionData> _currentItem;
};

}  // namespace Game

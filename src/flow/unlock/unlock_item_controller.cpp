/*
 * Joins the count of wins, the unlock chain and the shop's collections into one current skin. The
 * calls have an order: Setup picks the category, Load finds the skin for it, and the getters and
 * UnlockSkin then work on what Load kept. HasItems needs only Setup, as it asks the storage
 * afresh.
 */
#include "flow/unlock/unlock_item_controller.h"

#include <stdexcept>

#include "flow/levels/levels_progression_storage.h"
#include "flow/shop/shop_items_purchaser.h"
#include "flow/wallet/player_role_extensions.h"

namespace Game {

UnlockItemController::UnlockItemController(
    const ShopConfig& shopConfig, ShopItemsPurchaser& itemsPurchaser,
    const UnlockItemsProgressionStorage& unlockItemsProgressionStorage,
    const LevelsProgressionStorage& levelsProgressionStorage)
    : _shopConfig(shopConfig),
      _itemsPurchaser(itemsPurchaser),
      _unlockItemsProgressionStorage(unlockItemsProgressionStorage),
      _levelsProgressionStorage(levelsProgressionStorage) {}

void UnlockItemController::Setup(GameMode role) {
    _selectedCategory = ToItemCategory(role);
}

bool UnlockItemController::HasItems(bool levelJustPassed) const {
    return _unlockItemsProgressionStorage.HasItemToUnlock(_selectedCategory, WinCount(),
                                                          levelJustPassed);
}

// Replaces the previous skin, with nothing if the chain is exhausted. Setup leaves the loaded skin
// alone, so a change of role calls for a new Load.
void UnlockItemController::Load(bool levelJustPassed) {
    _currentItem = _unlockItemsProgressionStorage.GetItemToUnlockData(_selectedCategory, WinCount(),
                                                                      levelJustPassed);
}

const ShopItemData& UnlockItemController::GetItemData() const {
    // The Id is an index into the whole collection of the category, not a place in the unlock
    // chain, so it is valid only with the category it was loaded for.
    return _shopConfig.GetCollection(_selectedCategory)[CurrentItem().Id];
}

UnlockItemPresentation UnlockItemController::Presentation() const {
    const ShopItemData& item = GetItemData();
    // The fill starts at its value before the latest win, which leaves the animation a distance to
    // cover: on the second of three wins it starts at 1/3 and ends at 2/3.
    return {item.unlockedProgressionIcon, item.lockedProgressionIcon, UpdateFillData().min};
}

void UnlockItemController::UnlockSkin() {
    _itemsPurchaser.PurchaseItem({ItemName(), _selectedCategory, &GetItemData(), nullptr});
}

const ItemToUnlockProgressionData& UnlockItemController::CurrentItem() const {
    // ItemName, GetItemData, Presentation, UpdateFillData and UnlockSkin all pass through here, so
    // this one check covers them.
    if (!_currentItem) {
        throw std::logic_error("No skin is being earned");
    }
    return *_currentItem;
}

int UnlockItemController::WinCount() const {
    return _levelsProgressionStorage.GetLevelsCompletedCount(_selectedCategory);
}

}  // namespace Game

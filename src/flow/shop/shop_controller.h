/*
 * Declares the shop's controller and the state it keeps between visits. The engine fills
 * `_playerPresentation` through `Describe`, `Construct` supplies the services, and only then can
 * `Load` run. From there the window listens to the signals, and hands clicks back through the
 * callbacks that it receives with the tabs and items.
 */
#pragma once

#include <string>

#include "flow/levels/levels_progression_storage.h"
#include "flow/shop/shop_data_storage.h"
#include "flow/shop/shop_events.h"
#include "flow/shop/shop_items_purchaser.h"
#include "flow/shop/shop_player_presentation.h"
#include "flow/unlock/unlock_items_progression_storage.h"
#include "flow/wallet/player_data_storage.h"

namespace Game {

// The name belongs to the category, so the two are replaced together when the tab changes.
struct ShopState {
    ItemCategory SelectedCategory = ItemCategory::Hunter;
    std::string SelectedItemName;
};

/// The logic of the shop. It sits on the stage, which is active from `Load` to `Unload`, and drives
/// the shop's window through its signals.
class ShopController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(ShopItemsPurchaser& itemsPurchaser,
                   const UnlockItemsProgressionStorage& unlockItemsProgressionStorage,
                   const LevelsProgressionStorage& levelsProgressionStorage,
                   const ShopConfig& config, PlayerDataStorage& playerDataStorage,
                   ShopDataStorage& shopDataStorage);

    /// Starts on the hunters' tab, and later on the one that it last showed.
    void Load();
    // Keeps the state, which the next `Load` shows again.
    void Unload();

    // Adds the current tab's category. The result points to `item`, which therefore has to outlive
    // the purchase, as the config's own skins do.
    PurchaseItemData GetPurchaseItemData(const std::string& name, const ShopItemData& item,
                                         IShopItemView* view) const;
    /// Always ends in `OnPurchaseFinished`.
    void TryPurchaseItem(const PurchaseItemData& data);
    // Does nothing unless `condition` is `Currency`.
    void TryUpdateAvailabilityToPurchaseByCurrency(UnlockShopItemCondition condition);

    // `Load` raises this before `OnItemLoaded`, so the tabs exist before their items come.
    Engine::Signal<const TabsLoadResponse&> OnTabsLoaded;
    Engine::Signal<const ItemLoadResponse&> OnItemLoaded;
    // Lists only unowned coin skins of the current tab.
    Engine::Signal<const PurchaseItemUpdatedResponse&> OnAvailableToPurchaseItemUpdated;
    Engine::Signal<ItemCategory> OnTabSelected;
    Engine::Signal<const AdsWatchResponse&> OnAdsWatchCountUpdated;
    Engine::Signal<const std::string&> OnItemSelected;
    // Carries the previous name and comes before `OnItemSelected`.
    Engine::Signal<const std::string&> OnItemDeselected;
    // Asks for a purchase without starting one; a listener follows it with `TryPurchaseItem`.
    Engine::Signal<const ItemPurchaseRequest&> OnItemPurchaseRequested;
    Engine::Signal<> OnPurchaseFinished;

private:
    void LoadTabs();
    void LoadItems();
    LoadShopItemModel CreateItemModel(int index);
    void SelectTab(ItemCategory category);
    void ClickItemHandler(const std::string& name);
    void SelectItem(const std::string& name);
    void HandlePurchaseResult(bool isOwned, const std::string& name);
    void UpdatePresentation();

    // These are about the current tab.
    const ShopItemsCollection& Items() const;
    const ShopItemData& GetItem(const std::string& name) const;
    bool IsAffordable(const ShopItemData& item) const;
    bool IsAvailableByProgression(const ShopItemData& item) const;
    int GetUnlockLevel(const ShopItemData& item) const;
    std::string GetLockText(const ShopItemData& item) const;

    Engine::Handle<ShopPlayerPresentation> _playerPresentation;

    // Not owned. These stay null until `Construct` and must outlive the controller.
    ShopItemsPurchaser* _itemsPurchaser = nullptr;
    const UnlockItemsProgressionStorage* _unlockItemsProgressionStorage = nullptr;
    const LevelsProgressionStorage* _levelsProgressionStorage = nullptr;
    const ShopConfig* _config = nullptr;
    PlayerDataStorage* _playerDataStorage = nullptr;
    ShopDataStorage* _shopDataStorage = nullptr;
    ShopState _state;
    // Set by the first `Load` and never reset, which is what keeps the last tab.
    bool _isInitialized = false;
};

}  // namespace Game

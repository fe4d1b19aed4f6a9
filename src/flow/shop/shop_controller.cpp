/*
 * Keeps the selected tab and skin, and answers clicks and purchase results by updating that state
 * and signalling the window. A click on an owned skin selects it, while a click on a locked one
 * only raises a request; the purchase begins when `TryPurchaseItem` is called. Its result comes
 * back through `HandlePurchaseResult`, which selects the skin or refreshes its ad count. Lookups
 * go through the selected category, so the state has to be right before any of them runs.
 */
#include "flow/shop/shop_controller.h"

#include <utility>

namespace Game {

void ShopController::Describe(Engine::Fields& fields) {
    fields.Required("playerPresentation", _playerPresentation);
}

void ShopController::Construct(ShopItemsPurchaser& itemsPurchaser,
                               const UnlockItemsProgressionStorage& unlockItemsProgressionStorage,
                               const LevelsProgressionStorage& levelsProgressionStorage,
                               const ShopConfig& config, PlayerDataStorage& playerDataStorage,
                               ShopDataStorage& shopDataStorage) {
    _itemsPurchaser = &itemsPurchaser;
    _unlockItemsProgressionStorage = &unlockItemsProgressionStorage;
    _levelsProgressionStorage = &levelsProgressionStorage;
    _config = &config;
    _playerDataStorage = &playerDataStorage;
    _shopDataStorage = &shopDataStorage;
}

void ShopController::Load() {
    // `exchange` returns the old flag, so this block runs on the first load only and later loads
    // keep the tab and skin.
    if (!std::exchange(_isInitialized, true)) {
        _state = {ItemCategory::Hunter, _shopDataStorage->GetSelectedName(ItemCategory::Hunter)};
        _playerDataStorage->UpdateValues();
    }
    LoadTabs();
    LoadItems();
    GetObject().SetActive(true);
}

void ShopController::Unload() {
    // Hidden before the stage is switched off, so the effect isn't still showing at the next load.
    _playerPresentation->HidePurchaseEffect();
    GetObject().SetActive(false);
}

PurchaseItemData ShopController::GetPurchaseItemData(const std::string& name,
                                                     const ShopItemData& item,
                                                     IShopItemView* view) const {
    return {name, _state.SelectedCategory, &item, view};
}

void ShopController::TryPurchaseItem(const PurchaseItemData& data) {
    _itemsPurchaser->TryPurchaseItem(
        data, [self = Engine::Handle(this)](bool isOwned, const std::string& name) {
            if (self) {
                self->HandlePurchaseResult(isOwned, name);
            }
        });
}

void ShopController::TryUpdateAvailabilityToPurchaseByCurrency(UnlockShopItemCondition condition) {
    // Affordability depends on the coin balance, which gaining a free or ad skin leaves alone.
    if (condition != UnlockShopItemCondition::Currency) {
        return;
    }
    PurchaseItemUpdatedResponse response;
    for (const ShopItemData& item : Items().items) {
        // Sends only the coin skins still to be bought. With 120 coins, one at 100 is marked
        // affordable and one at 150 is not.
        if (item.CostsCoins() && !_shopDataStorage->IsItemPurchased(item.name)) {
            response.Models.push_back({item.name, IsAffordable(item)});
        }
    }
    OnAvailableToPurchaseItemUpdated(response);
}

void ShopController::LoadTabs() {
    TabsLoadResponse response{_state.SelectedCategory, {}};
    for (const ShopCategoryData& data : _config->categoriesData) {
        // The callback holds a plain `this`, so a button must not call it once the controller is
        // destroyed.
        response.ButtonData.push_back(
            {data.tabName, [this](ItemCategory category) { SelectTab(category); }, data.category});
    }
    OnTabsLoaded(response);
}

void ShopController::LoadItems() {
    ItemLoadResponse response{_state.SelectedItemName, {}};
    for (int i = 0; i < Items().Count(); ++i) {
        response.ItemModels.push_back(CreateItemModel(i));
    }
    OnItemLoaded(response);
    UpdatePresentation();
}

LoadShopItemModel ShopController::CreateItemModel(int index) {
    const ShopItemData& item = Items()[index];
    // Designated initializers have to keep the order in which the struct declares its members.
    // `Id` is the skin's position in the current tab.
    return {
        .Id = index,
        .Icon = item.shopIcon,
        .UnlockShopItemCondition = item.unlockShopItemCondition,
        .IsPurchased = _shopDataStorage->IsItemPurchased(item.name),
        .AvailableToPurchase = IsAffordable(item),
        .IsAvailableByProgression = IsAvailableByProgression(item),
        .LockText = GetLockText(item),
        .ClickHandler = [this](const std::string& name) { ClickItemHandler(name); },
        .Name = item.name,
        .ShowAfterUnlock = item.showAfterUnlock,
    };
}

void ShopController::SelectTab(ItemCategory category) {
    if (category == _state.SelectedCategory) {
        return;
    }
    // Both parts change together and before the signal, because `LoadItems` and the lookups read
    // the category from here.
    _state = {category, _shopDataStorage->GetSelectedName(category)};
    OnTabSelected(category);
    LoadItems();
}

void ShopController::ClickItemHandler(const std::string& name) {
    const ShopItemData& item = GetItem(name);
    // An owned skin is selected unless it already is. One not owned leads to a request only if it
    // has a price and progression has released it; other clicks do nothing.
    if (_shopDataStorage->IsItemPurchased(name)) {
        if (name != _state.SelectedItemName) {
            SelectItem(name);
        }
    } else if (!item.IsFree() && IsAvailableByProgression(item)) {
        OnItemPurchaseRequested({name, item});
    }
}

void ShopController::SelectItem(const std::string& name) {
    // Signalled while the state still holds the old name, which the window needs to unmark that
    // cell.
    OnItemDeselected(_state.SelectedItemName);
    _state.SelectedItemName = name;
    _shopDataStorage->SaveSelectedItemIndex(_state.SelectedCategory, name);
    OnItemSelected(name);
    UpdatePresentation();
}

void ShopController::HandlePurchaseResult(bool isOwned, const std::string& name) {
    const ShopItemData& item = GetItem(name);
    // Selecting the new skin also saves it as the one worn. Afterwards the remaining coin skins
    // are checked again, since the balance may no longer cover them.
    if (isOwned) {
        _playerPresentation->PlayPurchaseEffect();
        SelectItem(name);
        TryUpdateAvailabilityToPurchaseByCurrency(item.unlockShopItemCondition);
    } else if (item.CostsAds()) {
        OnAdsWatchCountUpdated({name, GetLockText(item)});
    }
    // Sent on success and failure alike, so the window can rely on it to end its waiting.
    OnPurchaseFinished();
}

void ShopController::UpdatePresentation() {
    _playerPresentation->UpdatePresentation(GetItem(_state.SelectedItemName).presentationObject);
}

const ShopItemsCollection& ShopController::Items() const {
    return _config->GetCollection(_state.SelectedCategory);
}

const ShopItemData& ShopController::GetItem(const std::string& name) const {
    // The stored id serves as a position in the current tab, so the name must belong to that tab.
    return Items()[_shopDataStorage->GetIdByName(name)];
}

bool ShopController::IsAffordable(const ShopItemData& item) const {
    // Only coin skins can be unaffordable; an exact balance is enough.
    return !item.CostsCoins() ||
           _playerDataStorage->GetValue(ConsumableType::Coins) >= item.unlockPrice;
}

bool ShopController::IsAvailableByProgression(const ShopItemData& item) const {
    // Wins are counted for the selected role. With an unlock level of 5, 4 wins keep the skin
    // locked and 5 release it. The level is looked up only for skins that are held back.
    return !item.unlockByProgression || _levelsProgressionStorage->GetLevelsCompletedCount(
                                            _state.SelectedCategory) >= GetUnlockLevel(item);
}

int ShopController::GetUnlockLevel(const ShopItemData& item) const {
    return _unlockItemsProgressionStorage->GetUnlockLevel(_state.SelectedCategory, item.name);
}

std::string ShopController::GetLockText(const ShopItemData& item) const {
    // Progression comes before price, so a held-back ad skin reads "Win 5" first and "0/3" once
    // released.
    if (!IsAvailableByProgression(item)) {
        return Engine::Format("Win {0}", GetUnlockLevel(item));
    }
    if (item.CostsAds()) {
        return Engine::Format("{0}/{1}", _shopDataStorage->GetAdsWatchedCount(item.name),
                              item.unlockPrice);
    }
    return Engine::ToText(item.unlockPrice);
}

}  // namespace Game

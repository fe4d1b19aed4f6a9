/*
 * Builds the cells of a shop tab from models and later finds them by name to change their look.
 * `Load` has to run first, since the other methods work on the list it fills. Selecting and
 * unlocking each touch a single cell.
 */
#include "ui/screens/shop/shop_items_holder.h"

#include <utility>

namespace Game {

void ShopItemsHolder::Describe(Engine::Fields& fields) {
    fields.Required("itemTemplates", _itemTemplates);
    fields("items", _items);
}

void ShopItemsHolder::Load(const std::vector<LoadShopItemModel>& models,
                           const std::string& selectedItemName) {
    // The exchange empties the member first, so the list no longer holds the old cells while they
    // are destroyed.
    for (const auto& item : std::exchange(_items, {})) {
        item->GetObject().SetActive(false);  // It would hold its place until the end of the frame.
        item->GetObject().Destroy();
    }
    for (const LoadShopItemModel& model : models) {
        // Leaves out a skin that is to show only after its unlocking and is not yet owned; an
        // owned one is listed whatever its flag says.
        if (model.IsPurchased || !model.ShowAfterUnlock) {
            CreateItem(model.UnlockShopItemCondition).Load(model);
        }
    }
    // Comes after the loop because loading a cell sets its look to purchased or locked.
    Select(selectedItemName);
}

ShopItemView* ShopItemsHolder::GetItem(const std::string& name) const {
    // The first match wins, so names should be unique within a tab.
    for (const auto& item : _items) {
        if (item->Name() == name) {
            return item.Get();
        }
    }
    return nullptr;
}

void ShopItemsHolder::Select(const std::string& name) {
    // The formerly selected cell keeps its look until `Deselect` is called for it.
    if (ShopItemView* item = GetItem(name)) {
        item->ShowSelected();
    }
}

void ShopItemsHolder::Unlock(const std::string& name) {
    if (ShopItemView* item = GetItem(name)) {
        item->ShowPurchased();
    }
}

void ShopItemsHolder::UpdateAvailabilityToPurchaseByCurrency(
    const std::vector<UpdateAvailabilityToPurchaseModel>& models) {
    for (const UpdateAvailabilityToPurchaseModel& model : models) {
        if (ShopItemView* item = GetItem(model.Name)) {
            item->UpdateAvailableToPurchase(model.IsAvailableToPurchase);
        }
    }
}

void ShopItemsHolder::UpdateAdsWatchedCount(const std::string& name, const std::string& countText) {
    if (ShopItemView* item = GetItem(name)) {
        item->UpdatePurchaseText(countText);
    }
}

ShopItemView& ShopItemsHolder::CreateItem(UnlockShopItemCondition condition) {
    // `at` throws if there is no template for `Currency` either, so content must supply that one.
    const auto& cell = _itemTemplates.at(
        _itemTemplates.contains(condition) ? condition : UnlockShopItemCondition::Currency);
    return *_items.emplace_back(cell.Instantiate(&GetTransform()));
}

}  // namespace Game

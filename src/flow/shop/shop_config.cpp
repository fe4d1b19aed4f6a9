/*
 * Reads the shop's categories and skins from data, rejects unusable sets while doing so, and looks
 * up a category's collection. Lookups return the loaded collection itself, not a copy.
 */
#include "flow/shop/shop_config.h"

#include <set>
#include <stdexcept>

namespace Game {

void ShopItemData::Describe(Engine::Fields& fields) {
    // Only the name is required here. A skin that gives nothing else is free, not held back by
    // progression, and always listed.
    fields.Required("name", name);
    fields("shopIcon", shopIcon);
    fields("presentationObject", presentationObject);
    fields("unlockShopItemCondition", unlockShopItemCondition);
    fields("unlockByProgression", unlockByProgression);
    fields("unlockPrice", unlockPrice);
    fields("showAfterUnlock", showAfterUnlock);
    fields("unlockedProgressionIcon", unlockedProgressionIcon);
    fields("lockedProgressionIcon", lockedProgressionIcon);
    fields("gameplaySkinData", gameplaySkinData);
}

void ShopItemsCollection::Describe(Engine::Fields& fields) {
    fields.Required("items", items);
    // Checked only on reading, so an empty collection can still be written out. The first skin is
    // the default, hence at least one is needed.
    if (fields.IsReading() && items.empty()) {
        throw Engine::DataError("a role needs at least one skin");
    }
}

void ShopCategoryData::Describe(Engine::Fields& fields) {
    fields.Required("category", category);
    fields("tabName", tabName);
    fields.Required("itemsCollection", itemsCollection);
}

void ShopConfig::Describe(Engine::Fields& fields) {
    fields.Required("categoriesData", categoriesData);

    // One set spans all categories, because saves tell skins apart by name alone: a hunter and a
    // victim skin may not share one. `insert` reports false in `second` for a name already there.
    std::set<std::string> names;
    for (const ShopCategoryData& data : categoriesData) {
        for (const ShopItemData& item : data.itemsCollection->items) {
            if (!names.insert(item.name).second) {
                throw Engine::DataError("two skins are named \"" + item.name + "\"");
            }
        }
    }
}

// The first entry of a category wins if it is listed twice.
const ShopItemsCollection* ShopConfig::FindCollection(ItemCategory category) const {
    for (const ShopCategoryData& data : categoriesData) {
        if (data.category == category) {
            return data.itemsCollection.get();
        }
    }
    return nullptr;
}

const ShopItemsCollection& ShopConfig::GetCollection(ItemCategory category) const {
    const ShopItemsCollection* collection = FindCollection(category);
    if (!collection) {
        throw std::out_of_range(Engine::Format("The shop has no category {0}", category));
    }
    return *collection;
}

}  // namespace Game

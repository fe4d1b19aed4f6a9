/*
 * Holds an ownership record for every configured skin and the selected name for each category. The
 * constructor loads category by category: the saved state is read, converted if it is in the
 * earlier form, fitted to the config, indexed by name and written back. Later calls go from a
 * skin's name through `_allItems` to a category and a position, and from there to the record. This
 * works because `itemsUnlockData` keeps the same order as the config's collection.
 */
#include "flow/shop/shop_data_storage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "foundation/saves/data_saver.h"
#include "foundation/saves/saved_count.h"

namespace Game {
namespace {

/// Gives the entries of the earlier form the names of the skins in their places.
void Migrate(ShopStateData& state, const ShopItemsCollection& collection) {
    // Emptying the old list is what keeps the next load from migrating again and overwriting newer
    // records.
    state.itemsUnlockData = std::exchange(state.itemsUnlockedInfo, {});
    // Entries past the end of the collection have no skin to be named after and are dropped: 5
    // saved entries and 3 skins leave 3. If fewer were saved than there are skins, `Reconcile`
    // adds the rest.
    state.itemsUnlockData.resize(std::min(state.itemsUnlockData.size(), collection.items.size()));
    for (std::size_t i = 0; i < state.itemsUnlockData.size(); ++i) {
        state.itemsUnlockData[i].name = collection.items[i].name;
    }
}

/// Leaves one entry for each skin, in their order, and one of them selected.
void Reconcile(ShopStateData& state, const ShopItemsCollection& collection) {
    // The list is rebuilt from the config, so records of skins that are no longer there vanish. Of
    // several records with one name, the first is kept.
    const std::vector<ItemUnlockSaveData> saved = std::exchange(state.itemsUnlockData, {});
    for (const ShopItemData& item : collection.items) {
        const auto known = std::ranges::find(saved, item.name, &ItemUnlockSaveData::name);
        // Used only for a skin that has no record yet; a known one keeps its saved state.
        const UnlockItemState firstState =
            item.IsFree() ? UnlockItemState::Purchased : UnlockItemState::Locked;
        state.itemsUnlockData.push_back(
            known != saved.end() ? *known : ItemUnlockSaveData{item.name, firstState});
        int& adsWatched = state.itemsUnlockData.back().adsWatchedCount;
        adsWatched = ClampSavedCount(adsWatched);
    }
    // A selection that names no skin of this collection falls back to the first one, so the
    // collection must not be empty here.
    if (std::ranges::count(collection.items, state.selectedItemName, &ShopItemData::name) == 0) {
        state.selectedItemName = collection[0].name;
    }
}

}  // namespace

ShopDataStorage::ShopDataStorage(const ShopConfig& shopConfig) : _shopConfig(shopConfig) {
    for (const ShopCategoryData& data : shopConfig.categoriesData) {
        Load(data);
    }
}

const std::string& ShopDataStorage::GetSelectedName(ItemCategory category) const {
    return _shopStateData.at(category).selectedItemName;
}

void ShopDataStorage::SaveSelectedItemIndex(ItemCategory category, const std::string& name) {
    _shopStateData.at(category).selectedItemName = name;
    Save(category);
}

ItemCategory ShopDataStorage::GetItemCategory(const ItemUnlockSaveData& record) const {
    return Locate(record.name).Category;
}

int ShopDataStorage::Count(ItemCategory category) const {
    return int(_shopStateData.at(category).itemsUnlockData.size());
}

// A missing category gives null here, but the index is the caller's to keep in range.
const ShopItemData* ShopDataStorage::GetShopItemData(ItemCategory category, int index) const {
    const ShopItemsCollection* collection = _shopConfig.FindCollection(category);
    return collection ? &(*collection)[index] : nullptr;
}

const GameplaySkinData& ShopDataStorage::GetGameplaySkinData(ItemCategory category,
                                                             int index) const {
    return _shopConfig.GetCollection(category)[index].gameplaySkinData;
}

bool ShopDataStorage::IsItemPurchased(const std::string& name) const {
    return Record(name).unlockItemState == UnlockItemState::Purchased;
}

void ShopDataStorage::UnlockAll() {
    for (auto& [category, state] : _shopStateData) {
        for (ItemUnlockSaveData& record : state.itemsUnlockData) {
            record.unlockItemState = UnlockItemState::Purchased;
        }
        Save(category);
    }
}

void ShopDataStorage::AddAdsWatchedCount(const std::string& name, int value) {
    EditRecord(name).adsWatchedCount += value;
    Save(Locate(name).Category);
}

void ShopDataStorage::Load(const ShopCategoryData& data) {
    const ShopItemsCollection& collection = *data.itemsCollection;
    ShopStateData state =
        DataSaver::Get<ShopStateData>(Engine::EnumName(data.category)).value_or(ShopStateData{});
    if (!state.itemsUnlockedInfo.empty()) {
        Migrate(state, collection);
    }
    Reconcile(state, collection);

    // After `Reconcile`, position i means the same skin in the collection and in the records. The
    // index is keyed by name alone, so names must differ across categories too.
    for (int i = 0; i < collection.Count(); ++i) {
        _allItems[collection[i].name] = {i, data.category};
    }
    _shopStateData[data.category] = std::move(state);
    Save(data.category);
}

const ShopDataStorage::ItemUnlockStorageData& ShopDataStorage::Locate(
    const std::string& name) const {
    const auto found = _allItems.find(name);
    if (found == _allItems.end()) {
        throw std::out_of_range("The shop has no skin \"" + name + "\"");
    }
    return found->second;
}

const ItemUnlockSaveData& ShopDataStorage::Record(const std::string& name) const {
    const auto& [index, category] = Locate(name);
    return _shopStateData.at(category).itemsUnlockData[std::size_t(index)];
}

// Changes memory only; the caller must follow it with `Save` for the skin's category.
ItemUnlockSaveData& ShopDataStorage::EditRecord(const std::string& name) {
    const auto& [index, category] = Locate(name);
    return _shopStateData.at(category).itemsUnlockData[std::size_t(index)];
}

void ShopDataStorage::SetState(const std::string& name, UnlockItemState state) {
    EditRecord(name).unlockItemState = state;
    Save(Locate(name).Category);
}

void ShopDataStorage::Save(ItemCategory category) const {
    DataSaver::Save(Engine::EnumName(category), _shopStateData.at(category));
}

}  // namespace Game

/*
 * Turns the shop's skins into a chain of win thresholds for each category, once, in the
 * constructor. Lookups then walk a chain to find the first skin not yet earned and express the
 * wins as a fraction of its step. HasItemToUnlock goes through the same search as
 * GetItemToUnlockData, so the two cannot disagree.
 */
#include "flow/unlock/unlock_items_progression_storage.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Game {
namespace {

/// Wins from one skin to the next. The last step repeats.
constexpr std::array StepsToUnlock{3, 5};

}  // namespace

UnlockItemsProgressionStorage::UnlockItemsProgressionStorage(const ShopConfig& config) {
    FillUnlockData(config.categoriesData);
}

bool UnlockItemsProgressionStorage::HasItemToUnlock(ItemCategory category, int levelsCompleted,
                                                    bool isLevelJustPassed) const {
    return GetItemToUnlockData(category, levelsCompleted, isLevelJustPassed).has_value();
}

std::optional<ItemToUnlockProgressionData> UnlockItemsProgressionStorage::GetItemToUnlockData(
    ItemCategory category, int levelsCompleted, bool levelJustPassed) const {
    const int winsAfter = std::max(levelsCompleted, 0);
    // The count already includes a win just passed, so it is taken off again; the clamp keeps a
    // count of zero from going to -1.
    const int winsBefore = std::max(levelJustPassed ? winsAfter - 1 : winsAfter, 0);

    int start = 0;
    for (const UnlockItemData& item : _itemsUnlockLevel.at(category)) {
        // Compares the wins before the latest one, so the win that completes a skin still shows
        // that skin filling up. With thresholds 3 and 8, a just-passed third win gives the first
        // skin from 2/3 to 1, and the fourth gives the second from 0 to 1/5.
        if (winsBefore < item.UnlockLevel) {
            const float step = float(item.UnlockLevel - start);
            return ItemToUnlockProgressionData{
                item.Id, {float(winsBefore - start) / step, float(winsAfter - start) / step}};
        }
        // Each skin's fill counts from the threshold of the one before it.
        start = item.UnlockLevel;
    }
    return std::nullopt;
}

int UnlockItemsProgressionStorage::GetUnlockLevel(ItemCategory category,
                                                  const std::string& itemName) const {
    const std::vector<UnlockItemData>& chain = _itemsUnlockLevel.at(category);
    const auto found = std::ranges::find(chain, itemName, &UnlockItemData::Name);
    if (found == chain.end()) {
        throw std::out_of_range("The skin \"" + itemName + "\" is not earned by wins");
    }
    return found->UnlockLevel;
}

void UnlockItemsProgressionStorage::FillUnlockData(
    const std::vector<ShopCategoryData>& categoriesData) {
    for (const ShopCategoryData& data : categoriesData) {
        const ShopItemsCollection& collection = *data.itemsCollection;
        std::vector<UnlockItemData> chain;
        int wins = 0;
        for (int i = 0; i < collection.Count(); ++i) {
            if (collection[i].unlockByProgression) {
                // The chain's size before the push is the number of skins so far, and min holds it
                // at the last step: the thresholds run 3, 8, 13 and so on.
                wins += StepsToUnlock[std::min(chain.size(), StepsToUnlock.size() - 1)];
                chain.push_back({i, collection[i].name, wins});
            }
        }
        // A category without such skins still gets an empty chain, which the lookups' at() needs.
        // If a category is listed twice, its last entry wins.
        _itemsUnlockLevel[data.category] = std::move(chain);
    }
}

}  // namespace Game

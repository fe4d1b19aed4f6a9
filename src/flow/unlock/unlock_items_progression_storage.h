#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "flow/shop/shop_config.h"
#include "foundation/utilities/ranges.h"

namespace Game {

/// A skin that is earned by wins.
struct UnlockItemData {
    int Id = 0;  ///< Its index in its category's collection.
    std::string Name;
    int UnlockLevel = 0;  ///< The wins of its role at which it is earned.
};

/// The skin that a role is earning now.
struct ItemToUnlockProgressionData {
    int Id = 0;
    FloatRange Progression;  ///< Its fill before and after the latest win, each from 0 to 1.
};

/// The chain of skins that each role earns: the first takes three wins, every later one five more.
class UnlockItemsProgressionStorage final {
public:
    explicit UnlockItemsProgressionStorage(const ShopConfig& config);

    /// The win that completes the last skin still has that one to show.
    bool HasItemToUnlock(ItemCategory category, int levelsCompleted, bool isLevelJustPassed) const;
    /// Empty once the chain is exhausted.
    std::optional<ItemToUnlockProgressionData> GetItemToUnlockData(ItemCategory category,
                                                                   int levelsCompleted,
                                                                   bool levelJustPassed) const;
    /// Throws for a skin that is not in the category's chain.
    int GetUnlockLevel(ItemCategory category, const std::string& itemName) const;

private:
    void FillUnlockData(const std::vector<ShopCategoryData>& categoriesData);

    std::map<ItemCategory, std::vector<UnlockItemData>> _itemsUnlockLevel;
};

}  // namespace Game

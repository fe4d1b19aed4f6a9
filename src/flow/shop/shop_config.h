#pragma once

#include <string>
#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/scene/template.h"
#include "flow/wallet/item_category.h"

namespace Game {

enum class UnlockShopItemCondition {
    Unlocked = 0,  ///< Owned from the first start.
    Currency = 1,  ///< Bought for coins.
    Ads = 2,       ///< Owned after a number of rewarded ads.
};

/// What a skin means in a match.
struct GameplaySkinData {
    std::string UnitId;  ///< The unit config that the player's unit is made from.

    void Describe(Engine::Fields& fields) { fields.Required("unitId", UnitId); }
};

/// One skin.
struct ShopItemData {
    std::string name;  ///< Unique across all categories. Saves know the skin by it.
    Engine::Asset<Engine::Sprite> shopIcon;
    Engine::Template presentationObject;  ///< What stands on the shop's stage.
    UnlockShopItemCondition unlockShopItemCondition = UnlockShopItemCondition::Unlocked;
    bool unlockByProgression = false;  ///< Held back until its role has won often enough.
    int unlockPrice = 0;               ///< Coins or ads, by the condition.
    bool showAfterUnlock = false;      ///< The shop lists it only once it is owned.
    Engine::Asset<Engine::Sprite> unlockedProgressionIcon;
    Engine::Asset<Engine::Sprite> lockedProgressionIcon;
    GameplaySkinData gameplaySkinData;

    bool CostsCoins() const { return unlockShopItemCondition == UnlockShopItemCondition::Currency; }
    bool CostsAds() const { return unlockShopItemCondition == UnlockShopItemCondition::Ads; }
    bool IsFree() const { return !CostsCoins() && !CostsAds(); }

    void Describe(Engine::Fields& fields);
};

/// The skins of one role, in the order in which they are shown.
class ShopItemsCollection final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override;

    int Count() const { return int(items.size()); }
    /// Throws for an index that it does not have.
    const ShopItemData& operator[](int index) const { return items.at(std::size_t(index)); }

    std::vector<ShopItemData> items;  ///< The first is worn until the player chooses another.
};

struct ShopCategoryData {
    ItemCategory category = ItemCategory::Hunter;
    std::string tabName;
    Engine::Asset<ShopItemsCollection> itemsCollection;

    void Describe(Engine::Fields& fields);
};

class ShopConfig final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override;

    /// Null if there is no such category.
    const ShopItemsCollection* FindCollection(ItemCategory category) const;
    /// Throws if there is no such category.
    const ShopItemsCollection& GetCollection(ItemCategory category) const;

    std::vector<ShopCategoryData> categoriesData;  ///< In the order of the tabs.
};

}  // namespace Game

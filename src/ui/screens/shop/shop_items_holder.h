#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "ui/screens/shop/shop_item_view.h"

namespace Game {

/// The cells of the current tab. What is asked of a skin without a cell does nothing.
class ShopItemsHolder final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Replaces every cell.
    void Load(const std::vector<LoadShopItemModel>& models, const std::string& selectedItemName);
    const std::vector<Engine::Handle<ShopItemView>>& Items() const { return _items; }
    /// Null for a skin that is not listed.
    ShopItemView* GetItem(const std::string& name) const;

    void Select(const std::string& name);
    void Deselect(const std::string& name) { Unlock(name); }
    void Unlock(const std::string& name);
    void UpdateAvailabilityToPurchaseByCurrency(
        const std::vector<UpdateAvailabilityToPurchaseModel>& models);
    void UpdateAdsWatchedCount(const std::string& name, const std::string& countText);

private:
    ShopItemView& CreateItem(UnlockShopItemCondition condition);

    /// A condition without a template of its own takes that of `Currency`.
    std::map<UnlockShopItemCondition, Engine::TemplateOf<ShopItemView>> _itemTemplates;

    std::vector<Engine::Handle<ShopItemView>> _items;
};

}  // namespace Game

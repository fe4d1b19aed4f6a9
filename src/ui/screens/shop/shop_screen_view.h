/*
 * Gathers the parts of the shop window that content fills in and gives the presenter references to
 * them. The view decides nothing itself; tabs and cells are run by their own holders.
 */
#pragma once

#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/plain_button.h"
#include "ui/framework/screen_view.h"
#include "ui/screens/shop/shop_items_holder.h"
#include "ui/screens/shop/shop_tabs_holder.h"
#include "ui/widgets/consumable_counter_view.h"

namespace Game {

/// The shop's tabs and cells. It leaves the stage behind it in view.
class ShopScreenView final : public ScreenView {
public:
    // Each field of this class is required, since the accessors dereference their handles
    // unchecked.
    void Describe(Engine::Fields& fields) override {
        ScreenView::Describe(fields);
        fields.Required("tabsHolder", _tabsHolder);
        fields.Required("itemsHolder", _itemsHolder);
        fields.Required("backButton", _backButton);
        fields.Required("counterViews", _counterViews);
        fields.Required("canvasGroup", _canvasGroup);
    }

    ShopTabsHolder& TabsHolder() const { return *_tabsHolder; }
    ShopItemsHolder& ItemsHolder() const { return *_itemsHolder; }
    Engine::PlainButton& BackButton() const { return *_backButton; }
    // The presenter registers each of these counters on opening and unregisters it on closing, so
    // the list should not change in between.
    const std::vector<Engine::Handle<ConsumableCounterView>>& CounterViews() const {
        return _counterViews;
    }
    // The presenter switches input for the window through this group, on opening, on closing and
    // around a purchase.
    Engine::CanvasGroup& CanvasGroup() const { return *_canvasGroup; }

private:
    Engine::Handle<ShopTabsHolder> _tabsHolder;
    Engine::Handle<ShopItemsHolder> _itemsHolder;
    Engine::Handle<Engine::PlainButton> _backButton;
    std::vector<Engine::Handle<ConsumableCounterView>> _counterViews;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace Game

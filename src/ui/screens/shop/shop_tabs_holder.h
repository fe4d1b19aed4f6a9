/*
 * Declares a tab button with an active and an inactive look, and the holder that selects among
 * such buttons by category. The holder passes load data down to the buttons, while a click travels
 * up through the callback in that data. Load has to come before selection, because a button is
 * matched by the category it was loaded with.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/controls/plain_button.h"
#include "engine/canvas/text/text.h"
#include "flow/shop/shop_events.h"

namespace Game {

/// One look of a tab.
struct ShopTabButtonComponents {
    Engine::Handle<Engine::SceneObject> button;
    Engine::Handle<Engine::Text> text;

    void Describe(Engine::Fields& fields);
};

class ShopTabButton final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;

    ItemCategory Category() const { return _category; }

    void Load(const LoadTabButtonData& data);
    void Activate(bool withoutNotify);
    // The click handler; it takes no argument, so that OnClick can call it directly.
    void ActivateWithNotify() { Activate(false); }
    void Deactivate() { ShowLook(false); }

private:
    void ShowLook(bool isActivated);

    Engine::Handle<Engine::PlainButton> _button;
    // After ShowLook has run, one of these two objects is active and the other is not.
    ShopTabButtonComponents _activatedComponents;
    ShopTabButtonComponents _deactivatedComponents;

    ItemCategory _category = ItemCategory::Hunter;
    // May be empty; Activate then changes the look alone.
    std::function<void(ItemCategory)> _activateCallback;
};

/// The row of tabs. It needs a button for each category of the shop.
class ShopTabsHolder final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("tabButtons", _tabButtons); }

    void Load(const std::vector<LoadTabButtonData>& tabsData);
    void SelectTab(ItemCategory category, bool withoutNotify = false);

private:
    // Their order in content decides which load entry each one receives.
    std::vector<Engine::Handle<ShopTabButton>> _tabButtons;
};

}  // namespace Game

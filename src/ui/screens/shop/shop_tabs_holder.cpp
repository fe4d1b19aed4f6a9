/*
 * Runs a row of shop tabs. Load gives the buttons their category, label and callback by position,
 * and SelectTab then lights the button of one category and dims the others. A click reaches just
 * the clicked button, which takes its active look and passes its category to the callback; its
 * neighbours change when SelectTab is called.
 */
#include "ui/screens/shop/shop_tabs_holder.h"

namespace Game {

void ShopTabButtonComponents::Describe(Engine::Fields& fields) {
    fields.Required("button", button);
    fields.Required("text", text);
}

void ShopTabButton::Describe(Engine::Fields& fields) {
    fields.Required("button", _button);
    fields.Required("activatedComponents", _activatedComponents);
    fields.Required("deactivatedComponents", _deactivatedComponents);
}

void ShopTabButton::Awake() {
    _button->OnClick.Subscribe(this, &ShopTabButton::ActivateWithNotify);
}

void ShopTabButton::Load(const LoadTabButtonData& data) {
    _category = data.Category;
    _activateCallback = data.ActivationHandler;
    // Both looks carry the name, since ShowLook swaps whole objects and leaves their texts alone.
    _activatedComponents.text->SetText(data.TabName);
    _deactivatedComponents.text->SetText(data.TabName);
}

void ShopTabButton::Activate(bool withoutNotify) {
    ShowLook(true);
    // A handler that answers this callback by calling SelectTab must pass withoutNotify as true,
    // or the callback would run again inside itself.
    if (!withoutNotify && _activateCallback) {
        _activateCallback(_category);
    }
}

void ShopTabButton::ShowLook(bool isActivated) {
    _activatedComponents.button->SetActive(isActivated);
    _deactivatedComponents.button->SetActive(!isActivated);
}

void ShopTabsHolder::Load(const std::vector<LoadTabButtonData>& tabsData) {
    for (std::size_t i = 0; i < tabsData.size(); ++i) {
        // Throws std::out_of_range when there are more entries than buttons.
        _tabButtons.at(i)->Load(tabsData[i]);
    }
}

// A category that no button holds leaves all tabs in their inactive look.
void ShopTabsHolder::SelectTab(ItemCategory category, bool withoutNotify) {
    for (const auto& tab : _tabButtons) {
        if (tab->Category() == category) {
            tab->Activate(withoutNotify);
        } else {
            tab->Deactivate();
        }
    }
}

}  // namespace Game

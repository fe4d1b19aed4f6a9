/*
 * Draws one shop cell by switching between three states and three hints, of which at most one each
 * is visible. `Load` takes over the model and picks the purchased or the locked look; the selected
 * look comes later, from the holder. A tap passes the cell's name to the handler that came with
 * the model.
 */
#include "ui/screens/shop/shop_item_view.h"

#include "engine/canvas/controls/plain_button.h"

namespace Game {
namespace {

constexpr Color TooDear{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void ShopItemView::Describe(Engine::Fields& fields) {
    fields.Required("lockedState", _lockedState);
    fields.Required("purchasedState", _purchasedState);
    fields.Required("selectedState", _selectedState);
    fields.Required("levelLockedAction", _levelLockedAction);
    fields.Required("purchaseAction", _purchaseAction);
    fields.Required("equipAction", _equipAction);
}

void ShopItemView::Awake() {
    GetObject().RequireComponent<Engine::PlainButton>().OnClick.Subscribe(this,
                                                                          &ShopItemView::Click);
}

void ShopItemView::Load(const LoadShopItemModel& model) {
    _id = model.Id;
    _name = model.Name;
    _clickHandler = model.ClickHandler;
    // All three states get the icon now, so a later change of look does not need the model again.
    for (const auto& state : {_lockedState, _purchasedState, _selectedState}) {
        state->SetIcon(model.Icon);
    }
    if (model.IsPurchased) {
        ShowPurchased();
    } else {
        ShowLocked(model);
    }
}

void ShopItemView::ShowPurchased() {
    ShowOnly(*_purchasedState, _equipAction.Get());
}

void ShopItemView::ShowSelected() {
    // A selected cell has nothing left to offer, so null hides all the hints.
    ShowOnly(*_selectedState, nullptr);
}

void ShopItemView::Click() {
    if (_clickHandler) {
        _clickHandler(_name);
    }
}

void ShopItemView::ShowLocked(const LoadShopItemModel& model) {
    // Progression comes first: a skin not yet reached shows the level hint, even if the coins
    // would suffice.
    ShopItemActionHintView& hint =
        model.IsAvailableByProgression ? *_purchaseAction : *_levelLockedAction;
    ShowOnly(*_lockedState, &hint);
    hint.Text().SetText(model.LockText);
    // Colours the purchase hint's text, which may be hidden at this point; for ad cells it does
    // nothing.
    UpdateAvailableToPurchase(model.AvailableToPurchase);
}

void ShopItemView::ShowOnly(const ShopItemStateView& state, const ShopItemActionHintView* hint) {
    for (const auto& each : {_lockedState, _purchasedState, _selectedState}) {
        each->GetObject().SetActive(each == &state);
    }
    for (const auto& each : {_levelLockedAction, _purchaseAction, _equipAction}) {
        each->GetObject().SetActive(each == hint);
    }
}

void ShopCurrencyItemView::UpdateAvailableToPurchase(bool isAvailable) {
    PurchaseText().SetColor(isAvailable ? Color::White : TooDear);
}

void ShopAdsItemView::Describe(Engine::Fields& fields) {
    ShopItemView::Describe(fields);
    fields("adsNotReady", _adsNotReady);
}

void ShopAdsItemView::ShowAdsNotReady() {
    // The object is optional, so a cell without it shows nothing here.
    if (_adsNotReady) {
        _adsNotReady->SetActive(false);  // So that its animation starts again.
        _adsNotReady->SetActive(true);
    }
}

}  // namespace Game

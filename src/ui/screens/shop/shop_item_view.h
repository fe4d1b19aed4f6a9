#pragma once

#include <functional>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "flow/shop/purchase_item_data.h"
#include "flow/shop/shop_events.h"

namespace Game {

/// One look of a cell: locked, owned or selected.
class ShopItemStateView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("iconImage", _iconImage); }

    void SetIcon(Engine::Asset<Engine::Sprite> icon) { _iconImage->SetSprite(std::move(icon)); }

private:
    Engine::Handle<Engine::Image> _iconImage;
};

/// The strip at the foot of a cell that says what a tap would do, or what is still missing.
class ShopItemActionHintView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("text", _text); }

    Engine::Text& Text() const { return *_text; }

private:
    Engine::Handle<Engine::Text> _text;
};

/// The cell of one skin. It needs a `PlainButton` on its object.
class ShopItemView : public Engine::Component, public IShopItemView {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;

    /// The kind of skin that this kind of cell is for.
    virtual UnlockShopItemCondition UnlockCondition() const = 0;
    virtual void UpdateAvailableToPurchase(bool isAvailable) = 0;

    int Id() const { return _id; }
    const std::string& Name() const { return _name; }

    void Load(const LoadShopItemModel& model);
    void ShowPurchased();
    void ShowSelected();
    void UpdatePurchaseText(std::string text) { PurchaseText().SetText(std::move(text)); }
    void Click();

protected:
    Engine::Text& PurchaseText() const { return _purchaseAction->Text(); }

private:
    void ShowLocked(const LoadShopItemModel& model);
    /// Hides every other state and hint. `hint` may be null.
    void ShowOnly(const ShopItemStateView& state, const ShopItemActionHintView* hint);

    Engine::Handle<ShopItemStateView> _lockedState;
    Engine::Handle<ShopItemStateView> _purchasedState;
    Engine::Handle<ShopItemStateView> _selectedState;
    Engine::Handle<ShopItemActionHintView> _levelLockedAction;
    Engine::Handle<ShopItemActionHintView> _purchaseAction;
    Engine::Handle<ShopItemActionHintView> _equipAction;

    int _id = 0;
    std::string _name;
    std::function<void(const std::string&)> _clickHandler;
};

/// Its price is red while the coins do not suffice.
class ShopCurrencyItemView final : public ShopItemView {
public:
    UnlockShopItemCondition UnlockCondition() const override {
        return UnlockShopItemCondition::Currency;
    }
    void UpdateAvailableToPurchase(bool isAvailable) override;
};

class ShopAdsItemView final : public ShopItemView {
public:
    void Describe(Engine::Fields& fields) override;

    UnlockShopItemCondition UnlockCondition() const override {
        return UnlockShopItemCondition::Ads;
    }
    void UpdateAvailableToPurchase(bool) override {}
    void ShowAdsNotReady() override;

private:
    Engine::Handle<Engine::SceneObject> _adsNotReady;  ///< Fades by its own animation. Optional.
};

}  // namespace Game

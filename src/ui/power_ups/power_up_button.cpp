/*
 * Puts a booster's icon, stock and click handler on a button and ties the lock to the stock.
 * UpdateCount sets the text and the lock together, and the lock lives only in the canvas group,
 * from which IsLocked reads it back. The purchase variant fills in a name and a description
 * instead.
 */
#include "ui/power_ups/power_up_button.h"

#include "ui/controls/ads_button.h"

namespace Game {

void PowerUpButton::Describe(Engine::Fields& fields) {
    fields.Required("iconImage", _iconImage);
    fields.Required("countText", _countText);
    fields.Required("button", _button);
    fields.Required("canvasGroup", _canvasGroup);
}

void PowerUpButton::Setup(Engine::Asset<Engine::Sprite> icon, int count,
                          std::function<void()> callback) {
    AddClickCallback(std::move(callback));
    _iconImage->SetSprite(std::move(icon));
    UpdateCount(count);
}

void PowerUpButton::UpdateCount(int count) {
    _countText->SetText(Engine::ToText(count));
    UpdateLockState(count);
}

void PowerUpButton::AddClickCallback(std::function<void()> callback) {
    _button->SetClickHandler(std::move(callback));
}

void PowerUpButton::SetLocked(bool isLocked) {
    // A count of 0 gives an alpha of 0.4 and no input, a count of 1 gives full alpha and input.
    _canvasGroup->SetAlpha(isLocked ? LOCKED_ALPHA : 1.0f);
    _canvasGroup->SetInteractable(!isLocked);
}

void PurchasePowerUpButton::Describe(Engine::Fields& fields) {
    PowerUpButton::Describe(fields);
    fields.Required("nameText", _nameText);
    fields.Required("descriptionText", _descriptionText);
}

void PurchasePowerUpButton::Initialize() {
    _button->GetObject().RequireComponent<AdsButton>().Initialize();
}

void PurchasePowerUpButton::Setup(const SetupPowerUpButtonModel& model) {
    // The handler keeps its own copy of the model, so the caller's may be gone by the time of the
    // click.
    AddClickCallback([model] { model.InvokeClickCallback(); });
    _iconImage->SetSprite(model.Icon);
    _nameText->SetText(model.Name);
    _descriptionText->SetText(model.Description);
}

}  // namespace Game

#pragma once

#include <functional>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "ui/controls/button.h"
#include "ui/power_ups/setup_power_up_button_model.h"

namespace Game {

/// A booster's picture and stock on a button that is locked while the stock is empty.
class PowerUpButton : public Engine::Component {
public:
    static constexpr float LOCKED_ALPHA = 0.4f;

    void Describe(Engine::Fields& fields) override;

    void Setup(Engine::Asset<Engine::Sprite> icon, int count, std::function<void()> callback);
    void UpdateCount(int count);
    void UpdateLockState(int count) { SetLocked(count <= 0); }
    /// Replaces the one that it had.
    void AddClickCallback(std::function<void()> callback);
    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }
    bool IsLocked() const { return !_canvasGroup->IsInteractable(); }

protected:
    Engine::Handle<Engine::Image> _iconImage;
    Engine::Handle<Engine::Text> _countText;
    Engine::Handle<Button> _button;

private:
    void SetLocked(bool isLocked);

    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
};

/// Spends a booster during the match.
class SelectPowerUpButton final : public PowerUpButton {};

/// Offers a booster for an ad. Its button is an `AdsButton`.
class PurchasePowerUpButton final : public PowerUpButton {
public:
    using PowerUpButton::Setup;

    void Describe(Engine::Fields& fields) override;

    void Initialize();
    /// Leaves the count and the lock as they are.
    void Setup(const SetupPowerUpButtonModel& model);

private:
    Engine::Handle<Engine::Text> _nameText;
    Engine::Handle<Engine::Text> _descriptionText;
};

}  // namespace Game

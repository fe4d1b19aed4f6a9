/*
 * Gives the presenter typed access to the purchase buttons, the skip button, the canvas group and
 * the closing delay that content fills in through `Describe`.
 */
#pragma once

#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/plain_button.h"
#include "ui/framework/screen_view.h"
#include "ui/power_ups/power_up_button.h"

namespace Game {

class SelectBoosterScreenView final : public ScreenView {
public:
    void Describe(Engine::Fields& fields) override {
        ScreenView::Describe(fields);
        // Not marked as required, like the delay below; with an empty list the presenter's loop
        // simply sets up no button.
        fields("purchaseButtons", _purchaseButtons);
        fields.Required("skipButton", _skipButton);
        fields.Required("canvasGroup", _canvasGroup);
        fields("delayToClose", _delayToClose);
    }

    const std::vector<Engine::Handle<PurchasePowerUpButton>>& PurchaseButtons() const {
        return _purchaseButtons;
    }
    // Dereferences the handle without a check, which relies on the field being required.
    Engine::PlainButton& SkipButton() const { return *_skipButton; }
    Engine::CanvasGroup& CanvasGroup() const { return *_canvasGroup; }
    /// Seconds from the tap on skip to the closing.
    float DelayToClose() const { return _delayToClose; }

private:
    std::vector<Engine::Handle<PurchasePowerUpButton>> _purchaseButtons;
    Engine::Handle<Engine::PlainButton> _skipButton;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    // Half a second, unless content sets another value.
    float _delayToClose = 0.5f;
};

}  // namespace Game

/*
 * Fills a fixed set of buttons from models and can single one out, with its description, in front
 * of a background. Buttons and description texts are parallel lists in which one index stands for
 * both. Methods that take an index ask `HasButton` first and otherwise do nothing.
 */
#include "ui/power_ups/gameplay_select_power_ups_view.h"

#include "ui/power_ups/power_up_button.h"

namespace Game {

void GameplaySelectPowerUpsView::Describe(Engine::Fields& fields) {
    fields.Required("buttons", _buttons);
    fields.Required("background", _background);
    fields.Required("descriptionTexts", _descriptionTexts);
    // `ShowBackgroundWithButton` tests its index once and then uses it on both lists, so their
    // sizes must agree.
    if (_descriptionTexts.size() != _buttons.size()) {
        throw Engine::DataError("every button needs one description text");
    }
}

void GameplaySelectPowerUpsView::Load(const std::vector<SetupPowerUpButtonModel>& models) {
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        // With two models and four buttons, 0 and 1 are set up, 2 and 3 hidden. Models beyond the
        // last button are ignored.
        _buttons[i]->GetObject().SetActive(i < models.size());
        if (i < models.size()) {
            const SetupPowerUpButtonModel& model = models[i];
            // The handler holds its own copy of the model, because the caller's list may be gone
            // when the click comes.
            _buttons[i]->Setup(model.Icon, model.Count, [model] { model.InvokeClickCallback(); });
        }
    }
}

void GameplaySelectPowerUpsView::UpdateButton(int index, int count) {
    if (HasButton(index)) {
        _buttons[index]->UpdateCount(count);
    }
}

void GameplaySelectPowerUpsView::ShowBackgroundWithButton(int index, std::string description) {
    if (!HasButton(index)) {
        return;
    }
    // Also removes the description of a button singled out earlier.
    HideBackground();
    _descriptionTexts[index]->SetText(std::move(description));
    _descriptionTexts[index]->GetObject().SetActive(true);
    // Later siblings are drawn on top: the background moves above the rest, then the chosen button
    // above the background. The other order would cover the button.
    _background->GetTransform().SetAsLastSibling();
    _background->SetActive(true);
    _buttons[index]->GetTransform().SetAsLastSibling();
    ShowButton(index);
}

void GameplaySelectPowerUpsView::HideBackground() {
    _background->SetActive(false);
    for (const auto& text : _descriptionTexts) {
        text->GetObject().SetActive(false);
    }
}

void GameplaySelectPowerUpsView::ShowButton(int stepIndex) {
    if (HasButton(stepIndex)) {
        _buttons[stepIndex]->GetObject().SetActive(true);
    }
}

// Reaches every button, including those that `Load` hid for lack of a model.
void GameplaySelectPowerUpsView::SetButtonsActive(bool isActive) {
    for (const auto& button : _buttons) {
        button->GetObject().SetActive(isActive);
    }
}

}  // namespace Game

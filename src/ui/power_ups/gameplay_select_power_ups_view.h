#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "ui/power_ups/setup_power_up_button_model.h"

namespace Engine {
class Text;
}

namespace Game {

class SelectPowerUpButton;

/// The HUD's row of booster buttons. An index past the row is ignored.
class GameplaySelectPowerUpsView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// A button without a model is hidden.
    void Load(const std::vector<SetupPowerUpButtonModel>& models);
    void UpdateButton(int index, int count);

    /// Dims and blocks everything but that button, and explains it.
    void ShowBackgroundWithButton(int index, std::string description);
    void HideBackground();

    void ShowButton(int stepIndex);
    void ShowAllButtons() { SetButtonsActive(true); }
    void HideAllButtons() { SetButtonsActive(false); }

private:
    bool HasButton(int index) const { return index >= 0 && index < int(_buttons.size()); }
    void SetButtonsActive(bool isActive);

    /// Siblings of each other and of the background.
    std::vector<Engine::Handle<SelectPowerUpButton>> _buttons;
    Engine::Handle<Engine::SceneObject> _background;
    std::vector<Engine::Handle<Engine::Text>> _descriptionTexts;  ///< One for each button.
};

}  // namespace Game

#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/controls/plain_button.h"
#include "engine/canvas/image.h"
#include "engine/scene/template.h"
#include "foundation/actions/content_action.h"
#include "ui/developer/level_panel.h"

namespace Game {

/// A level's button. Its first text shows the number.
class DebugLevelCell final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("backgroundImage", _backgroundImage);
    }

    void Load(int levelNumber, std::function<void()> clickFunction);
    void SetBackground(const Engine::Asset<Engine::Sprite>& background) {
        _backgroundImage->SetSprite(background);
    }

private:
    Engine::Handle<Engine::Image> _backgroundImage;
};

/// A button for every level, locked or not.
class DebugPanelLevelsSection final : public LevelPanel {
public:
    void Describe(Engine::Fields& fields) override;

    /// Makes the cells; call it once.
    void Load();
    /// Counted from 1.
    void SelectAndLoadLevel(int level);

private:
    void Select(int level);

    Engine::Asset<Engine::Sprite> _selectedLevelCellBackground;
    Engine::Asset<Engine::Sprite> _levelCellBackground;
    Engine::TemplateOf<DebugLevelCell> _levelCell;
    Engine::Handle<Engine::Transform> _content;
    std::vector<Engine::Handle<DebugLevelCell>> _cells;
};

/// Fills the debug panel, and keeps it hidden until a developer's control opens it.
class DebugPanelLoader final : public Engine::Component, public IActionTarget {
public:
    void Describe(Engine::Fields& fields) override;
    ActionTable Actions() override;

    void OpenPanel() { _panel->SetActive(true); }
    void ClosePanel() { _panel->SetActive(false); }

    void Start() override;

private:
    Engine::Handle<Engine::SceneObject> _panel;
    Engine::Handle<DebugPanelLevelsSection> _levelsSection;
};

}  // namespace Game

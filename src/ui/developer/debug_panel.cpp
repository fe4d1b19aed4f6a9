/*
 * Builds a list of level buttons and shows or hides the panel that holds them. Start has the
 * section make one cell per level, then closes the panel. A click goes through SelectAndLoadLevel,
 * which first moves the highlight and then hands the level to JumpToLevel of the base class.
 */
#include "ui/developer/debug_panel.h"

#include <utility>

#include "engine/canvas/text/text.h"
#include "flow/levels/levels_manager.h"

namespace Game {

void DebugLevelCell::Load(int levelNumber, std::function<void()> clickFunction) {
    // The text may be missing, but the button below is required.
    if (auto* text = GetComponentInChildren<Engine::Text>()) {
        text->SetText(std::to_string(levelNumber));
    }
    GetObject().RequireComponent<Engine::PlainButton>().OnClick.Subscribe(this,
                                                                          std::move(clickFunction));
}

void DebugPanelLevelsSection::Describe(Engine::Fields& fields) {
    fields("selectedLevelCellBackground", _selectedLevelCellBackground);
    fields("levelCellBackground", _levelCellBackground);
    fields.Required("levelCell", _levelCell);
    fields.Required("content", _content);
}

void DebugPanelLevelsSection::Load() {
    for (int level = 1; level <= _services->levels.TotalLevels(); ++level) {
        DebugLevelCell& cell = _levelCell.Instantiate(_content.Get());
        // Captures level by value, so that each cell keeps its own number when the loop moves on.
        cell.Load(level, [this, level] { SelectAndLoadLevel(level); });
        _cells.emplace_back(cell);
    }
    Select(_services->levels.Level());
}

void DebugPanelLevelsSection::SelectAndLoadLevel(int level) {
    Select(level);
    JumpToLevel(level);
}

void DebugPanelLevelsSection::Select(int level) {
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        // Cell i stands for level i + 1, so level 3 highlights _cells[2] and every other cell goes
        // back to the plain background.
        _cells[i]->SetBackground(int(i) + 1 == level ? _selectedLevelCellBackground
                                                     : _levelCellBackground);
    }
}

void DebugPanelLoader::Describe(Engine::Fields& fields) {
    fields.Required("panel", _panel);
    fields.Required("levelsSection", _levelsSection);
}

IActionTarget::ActionTable DebugPanelLoader::Actions() {
    return {{"OpenPanel", [this] { OpenPanel(); }}, {"ClosePanel", [this] { ClosePanel(); }}};
}

void DebugPanelLoader::Start() {
    _levelsSection->Load();
    ClosePanel();
}

}  // namespace Game

/*
 * Shows one level at a time and lets buttons or typed input change it. Every change goes through
 * Show, which keeps _level within range and refreshes both texts and the input from it. OnEnable
 * starts from the game's current level.
 */
#include "ui/developer/level_select.h"

#include <algorithm>

#include "engine/core/text.h"
#include "flow/levels/levels_manager.h"

namespace Game {

void LevelSelect::Describe(Engine::Fields& fields) {
    fields.Required("levelNumber", _levelNumber);
    fields.Required("levelName", _levelName);
    fields.Required("levelNumberInput", _levelNumberInput);
    fields.Required("previousButton", _previousButton);
    fields.Required("nextButton", _nextButton);
    fields.Required("loadButton", _loadButton);
}

void LevelSelect::Awake() {
    _previousButton->OnClick.Subscribe(this, &LevelSelect::Previous);
    _nextButton->OnClick.Subscribe(this, &LevelSelect::Next);
    _loadButton->OnClick.Subscribe(this, &LevelSelect::Load);
    _levelNumberInput->OnEndEdit.Subscribe(this, &LevelSelect::LevelNumberChanged);
}

void LevelSelect::OnEnable() {
    Show(_services->levels.Level());
}

void LevelSelect::LevelNumberChanged(const std::string& value) {
    // Text that does not parse gives 0, which Show raises to 1.
    Show(Engine::ParseInt(value).value_or(0));
}

// Counted here because the panel may wake before the manager is initialised.
int LevelSelect::Total() const {
    int total = 0;
    for (const LevelsSet& set : _services->levels.settings->sets) {
        total += set.LevelCount();
    }
    return total;
}

void LevelSelect::Show(int level) {
    // With 12 levels, 0 becomes 1 and 40 becomes 12. The lower bound is applied last, so _level is
    // 1 even if there are no levels, and PlaceOf then throws.
    _level = std::max(1, std::min(level, Total()));
    const LevelPlace place = PlaceOf(_level);
    const LevelsSet& set = _services->levels.settings->sets[std::size_t(place.chapterIndex)];
    _levelNumber->SetText(Engine::Format("{0} / {1}", _level, Total()));
    _levelName->SetText(set.levels[std::size_t(place.levelIndex)].sceneName);
    _levelNumberInput->SetText(std::to_string(_level));
}

}  // namespace Game

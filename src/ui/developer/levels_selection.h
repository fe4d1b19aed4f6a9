/*
 * Declares a level picker and the items it is made of. An item gets its numbers and a callback in
 * one struct, and a click hands them back to LevelsSelection::SelectLevel, whose stored choice
 * StartGame then uses.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/controls/plain_button.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/template.h"
#include "ui/controls/button.h"
#include "ui/developer/level_panel.h"

namespace Game {

// AddItem fills this by position, so the order of the fields matters.
struct LoadCheatLevelItemData {
    int LevelNumber = 0;  ///< From 1, across the chapters.
    // Both indices count from 0, and LevelIndex is within the chapter.
    int ChapterIndex = 0;
    int LevelIndex = 0;
    std::function<void(int itemIndex, int chapterIndex, int levelIndex)> ClickCallback;
};

/// One entry of the picker.
class CheatLevelItem final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Load(const LoadCheatLevelItemData& loadData);
    void Select() { _selectionImage->SetActive(true); }
    void Deselect() { _selectionImage->SetActive(false); }

private:
    Engine::Handle<Engine::Text> _levelNumberText;
    Engine::Handle<Engine::SceneObject> _selectionImage;
    Engine::Handle<Engine::PlainButton> _button;
};

/// Picks an unlocked level and a role, and starts the match without the booster choice.
class LevelsSelection final : public LevelPanel {
public:
    void Describe(Engine::Fields& fields) override;

    void SelectLevel(int itemIndex, int chapterIndex, int levelIndex);
    /// Does nothing until a level is selected.
    Engine::Task StartGame(GameMode gameMode);
    // Hiding is the Victim's role and seeking the Hunter's. Neither call waits for the match to
    // start.
    void StartHide() { StartGame(GameMode::Victim); }
    void StartSeek() { StartGame(GameMode::Hunter); }
    void LockStartButtons();
    void UnlockStartButtons();

    void Awake() override;

private:
    void AddItem(int chapterIndex, int levelIndex);

    Engine::Handle<Button> _seekButton;
    Engine::Handle<Button> _hideButton;
    Engine::TemplateOf<CheatLevelItem> _levelItem;
    Engine::Handle<Engine::Transform> _container;

    // In order of LevelNumber, so an item's index is its number less 1.
    std::vector<Engine::Handle<CheatLevelItem>> _items;
    // Null until the first selection; _selectedPlace means nothing before that.
    Engine::Handle<CheatLevelItem> _selectedItem;
    LevelPlace _selectedPlace;
};

}  // namespace Game

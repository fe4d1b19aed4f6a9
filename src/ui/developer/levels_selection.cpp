/*
 * Builds a picker of levels and starts a match on the chosen one in a chosen role. Awake makes the
 * items, and a click on one comes back to SelectLevel, which records the place for StartGame. The
 * two start buttons are locked until the first selection and again while a start is in progress.
 */
#include "ui/developer/levels_selection.h"

#include <stdexcept>
#include <utility>

#include "flow/levels/levels_manager.h"
#include "flow/states/game_state_machine.h"
#include "flow/states/game_states.h"

namespace Game {

void CheatLevelItem::Describe(Engine::Fields& fields) {
    fields.Required("levelNumberText", _levelNumberText);
    fields.Required("selectionImage", _selectionImage);
    fields.Required("button", _button);
}

void CheatLevelItem::Load(const LoadCheatLevelItemData& loadData) {
    _levelNumberText->SetText(std::to_string(loadData.LevelNumber));
    // Copies loadData, since the reference is no longer valid when the click comes. The item
    // numbered 3 reports index 2, its place in _items.
    _button->OnClick.Subscribe(this, [loadData] {
        loadData.ClickCallback(loadData.LevelNumber - 1, loadData.ChapterIndex,
                               loadData.LevelIndex);
    });
    Deselect();
}

void LevelsSelection::Describe(Engine::Fields& fields) {
    fields.Required("seekButton", _seekButton);
    fields.Required("hideButton", _hideButton);
    fields.Required("levelItem", _levelItem);
    fields.Required("container", _container);
}

void LevelsSelection::Awake() {
    const std::vector<LevelsSet>& sets = _services->levels.settings->sets;
    for (std::size_t chapter = 0; chapter < sets.size(); ++chapter) {
        // A looped set gets no items, but it still counts in the chapter index.
        const int count = sets[chapter].isLooped ? 0 : sets[chapter].LevelCount();
        for (int level = 0; level < count; ++level) {
            AddItem(int(chapter), level);
        }
    }
    _hideButton->SetClickHandler([this] { StartHide(); });
    _seekButton->SetClickHandler([this] { StartSeek(); });
    LockStartButtons();
}

void LevelsSelection::AddItem(int chapterIndex, int levelIndex) {
    CheatLevelItem& item = _levelItem.Instantiate(_container.Get());
    // The number is taken before the item is added, so the first one gets 1.
    item.Load({int(_items.size()) + 1, chapterIndex, levelIndex,
               std::bind_front(&LevelsSelection::SelectLevel, this)});
    _items.emplace_back(item);
}

void LevelsSelection::SelectLevel(int itemIndex, int chapterIndex, int levelIndex) {
    if (_selectedItem) {
        _selectedItem->Deselect();
    } else {
        // Only for the first selection. A later one leaves the buttons alone, so picking another
        // level during a start does not unlock them.
        UnlockStartButtons();
    }
    _selectedItem = _items.at(std::size_t(itemIndex));
    _selectedItem->Select();
    _selectedPlace = {chapterIndex, levelIndex};
}

Engine::Task LevelsSelection::StartGame(GameMode gameMode) {
    if (!_selectedItem) {
        co_return;
    }
    IGameStateMachine& machine = _services->stateMachine;
    auto* boosterChoice = machine.TryGetState<SelectPowerUpState>();
    if (!boosterChoice) {
        throw std::runtime_error("State SelectPowerUpState not found!");
    }
    LockStartButtons();
    // The place is passed by value, so a new selection during the wait does not change the level
    // being started.
    if (co_await StartLevel(gameMode, _selectedPlace)) {
        boosterChoice->SetCanSkip(true);
        // A load that fails ends in the lobby.
        co_await Engine::WaitUntil([&machine] {
            const GameState* state = machine.CurrentState();
            return !IsState<LoadLevelState>(state) && !IsState<SelectPowerUpState>(state);
        });
        // Cleared once the load and the booster state are over, so that the skip does not carry
        // over to a later match.
        boosterChoice->SetCanSkip(false);
    }
    UnlockStartButtons();
}

void LevelsSelection::LockStartButtons() {
    _hideButton->Lock();
    _seekButton->Lock();
}

void LevelsSelection::UnlockStartButtons() {
    _hideButton->Unlock();
    _seekButton->Unlock();
}

}  // namespace Game

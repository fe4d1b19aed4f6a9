/*
 * Turns a level number into a chapter and an index, and takes the game from its present state into
 * loading that level. JumpToLevel resolves the place, unlocks it and awaits StartLevel. StartLevel
 * is a coroutine that waits in the lobby, so it checks the state again after the wait.
 */
#include "ui/developer/level_panel.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/levels/level_service.h"
#include "flow/levels/levels_manager.h"
#include "flow/states/game_state_machine.h"
#include "flow/states/game_states.h"
#include "ui/framework/screens_service.h"
#include "ui/screens/lobby/lobby_screen_data.h"
#include "ui/screens/prepare_game/prepare_game_screen_data.h"
#include "ui/screens/select_booster/select_booster_screen_data.h"

namespace Game {

// Walks the sets and takes each count off the index. With sets of 5 and 4 levels, level 7 starts
// as index 6, which is past the first set, and becomes index 1 of chapter 1.
LevelPanel::LevelPlace LevelPanel::PlaceOf(int level) const {
    LevelPlace place{.levelIndex = level - 1};
    for (const LevelsSet& set : _services->levels.settings->sets) {
        // Without the first test, level 0 would pass as index -1 of the first chapter.
        if (place.levelIndex >= 0 && place.levelIndex < set.LevelCount()) {
            return place;
        }
        place.levelIndex -= set.LevelCount();
        ++place.chapterIndex;
    }
    throw std::out_of_range("There is no level " + std::to_string(level));
}

bool LevelPanel::IsUnlocked(LevelPlace place) const {
    const ChaptersLevelsDataHolder& chapters = _services->chapters;
    // A chapter with 3 saved levels has indices 0 to 2 open. GetData is asked only once the
    // chapter is known to be unlocked.
    return chapters.IsChapterUnlocked(place.chapterIndex) &&
           place.levelIndex < int(chapters.GetData(place.chapterIndex).levelSaveData.size());
}

Engine::TaskOf<bool> LevelPanel::StartLevel(GameMode role, LevelPlace place) {
    IGameStateMachine& machine = _services->stateMachine;
    const GameState* state = machine.CurrentState();
    if (!IsUnlocked(place) || !state || IsState<InitializeState>(state) ||
        IsState<LoadLevelState>(state)) {
        Engine::Log::Warning("That level is locked, or another is loading");
        co_return false;
    }
    if (!IsState<LobbyState>(state)) {
        // Left open, either of these would move the old match on later.
        _services->screens.Close<SelectBoosterScreenData>();
        _services->screens.Close<PrepareGameScreenData>();
        machine.Enter<LobbyState>();
    }
    // An ad may come before the lobby's window.
    const auto hasLeftLobby = [&machine] { return !IsState<LobbyState>(machine.CurrentState()); };
    // Ends also when the lobby is left, or it could wait for ever for a window that will not open.
    co_await Engine::WaitUntil(
        [&] { return hasLeftLobby() || _services->screens.IsOpened<LobbyScreenData>(); });
    if (hasLeftLobby()) {
        co_return false;
    }
    _services->chapters.SetCurrentChapter(place.chapterIndex);
    if (!_services->levelService.TrySetLevelData(role, place.chapterIndex, place.levelIndex)) {
        co_return false;
    }
    machine.Enter<LoadLevelState>();
    co_return true;
}

Engine::Task LevelPanel::JumpToLevel(int level) {
    const LevelPlace place = PlaceOf(level);
    // StartLevel refuses a locked place, so this comes first. The unlock stays even if the start
    // then fails.
    _services->chapters.UnlockUpTo(place.chapterIndex, place.levelIndex);
    if (co_await StartLevel(_services->modProvider.Mode(), place)) {
        _services->levels.SetLevel(level);
    }
}

}  // namespace Game

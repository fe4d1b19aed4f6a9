/*
 * Applies one choice of match to the role, the levels manager and the chapters' position, testing
 * the lock first so that a refusal leaves all three untouched.
 */
#include "flow/levels/level_service.h"

#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/levels/levels_manager.h"

namespace Game {

bool LevelService::TrySetLevelData(GameMode role, int chapterIndex, int levelIndex) {
    if (!_chapters.IsLevelUnlocked(levelIndex)) {
        return false;
    }
    _modProvider.SetMode(role);
    _levelsManager.UpdateLoadLevelName(chapterIndex, levelIndex);
    _levelsManager.SetLevel(chapterIndex, levelIndex);
    _chapters.UpdateCurrentLevelsPosition(chapterIndex, levelIndex);
    return true;
}

}  // namespace Game

#include "flow/chapters/game_progression_data.h"

#include <algorithm>

namespace Game {

void LevelSaveData::Describe(Engine::Fields& fields) {
    fields("state", state);

    // A save may hold fewer or more flags than there are slots.
    std::vector<bool> flags(keysPicked.begin(), keysPicked.end());
    fields("keysPicked", flags);
    flags.resize(keysPicked.size());
    std::copy(flags.begin(), flags.end(), keysPicked.begin());
}

void ChapterSaveData::Describe(Engine::Fields& fields) {
    fields("currentLevelIndex", currentLevelIndex);
    fields("levelSaveData", levelSaveData);
}

void GameProgressionData::Describe(Engine::Fields& fields) {
    fields("currentChapterIndex", currentChapterIndex);
    fields("Chapters", Chapters);
}

}  // namespace Game

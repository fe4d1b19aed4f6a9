#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "flow/chapters/key_slots.h"

namespace Game {

enum class LevelState { Locked = 0, Unlocked = 1, Completed = 2 };

struct LevelSaveData {
    LevelState state = LevelState::Unlocked;
    KeyFlags keysPicked{};

    void Describe(Engine::Fields& fields);
};

struct ChapterSaveData {
    int currentLevelIndex = 0;  ///< The level that the lobby selects.
    /// One for each level that has been reached.
    std::vector<LevelSaveData> levelSaveData{LevelSaveData{}};

    void Describe(Engine::Fields& fields);
};

/// The saved progress through the chapters. A new one has the first level open.
struct GameProgressionData {
    int currentChapterIndex = 0;
    /// One for each unlocked chapter.
    std::vector<ChapterSaveData> Chapters{ChapterSaveData{}};

    void Describe(Engine::Fields& fields);
};

}  // namespace Game

// What the lobby shows of a chapter.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/canvas/sprite.h"
#include "flow/chapters/key_slots.h"

namespace Game {

/// One level of the lobby's carousel.
struct LoadMenuLevelModel {
    int Index = 0;
    bool IsAvailable = false;
    bool HasAdditionalGoal = false;
    bool HasKeysOnGround = false;
    Engine::Asset<Engine::Sprite> PresentationSprite;
    std::string LevelNumber;  ///< "LEVEL 1".
    KeyFlags KeysUnlocked{};
};

struct ChapterInfo {
    Engine::Asset<Engine::Sprite> Background;
    std::string Chapter;  ///< "Chapter 1" if it is unlocked, otherwise its title.
};

struct UnlockedChapterInfo : ChapterInfo {
    int CurrentLevelIndex = 0;
    /// Keys held and needed, as rich text. Empty if no locked chapter comes next.
    std::string KeysForNextChapter;
    std::string Title;
    std::vector<LoadMenuLevelModel> Levels;
};

enum class LockedChapterState {
    CanUnlock = 0,
    NoKeyToUnlock = 1,
    UnlockPreviousChapter = 2,
    CompleteLevelsInPreviousChapter = 3,
};

struct LockedChapterInfo : ChapterInfo {
    LockedChapterState State = LockedChapterState::CanUnlock;
    std::vector<Engine::Asset<Engine::Sprite>> LevelsSprites;
    std::string KeysToUnlock;    ///< The price, for `CanUnlock`.
    std::string NoKeysToUnlock;  ///< "2/5", for `NoKeyToUnlock`.
};

/// A locked chapter, for a view that shows nothing else.
struct LockChapterModel {
    LockedChapterState State = LockedChapterState::CanUnlock;
    Engine::Asset<Engine::Sprite> BackgroundSprite;
    std::vector<Engine::Asset<Engine::Sprite>> LevelsSprites;
    std::string ChapterName;
    std::string KeysToUnlock;
    std::string NoKeysToUnlock;
};

using AnyChapterInfo = std::variant<UnlockedChapterInfo, LockedChapterInfo>;

}  // namespace Game

#pragma once

#include <string>

#include "flow/chapters/game_progression_data.h"
#include "flow/levels/levels_settings.h"

namespace Game {

/// The player's progress through the chapters. Every change is saved at once.
///
/// While the lobby shows a locked chapter, that one is current and has no record: what asks for the
/// current level then throws.
class ChaptersLevelsDataHolder {
public:
    static constexpr const char* UNLOCKED_CHAPTERS_DATA_KEY = "UnlockedChapters";

    struct RoleKeysCount {
        int hunter = 0;
        int victim = 0;
    };

    explicit ChaptersLevelsDataHolder(const LevelsSettings& levelsSettings);

    int CurrentChapterIndex() const { return _unlockedChapters.currentChapterIndex; }
    const ChapterSaveData& CurrentChapter() const { return GetData(CurrentChapterIndex()); }
    const LevelsSet& CurrentChapterSettings() const { return GetSet(CurrentChapterIndex()); }
    const std::string& CurrentChapterName() const { return CurrentChapterSettings().title; }
    const std::string& CurrentChapterAnalyticsName() const;
    bool IsCurrentChapterHasAdditionalGoal() const;
    bool IsCurrentChapterHasKeysOnGround() const;

    const LevelSaveData& CurrentLevel() const;
    /// Within its chapter, from 1.
    int CurrentLevelNumber() const { return CurrentChapter().currentLevelIndex + 1; }
    const KeyFlags& CurrentLevelKeysPicked() const { return CurrentLevel().keysPicked; }
    int CurrentLevelKeysPickedCount() const;
    bool IsCurrentLevelCompleted() const { return CurrentLevel().state == LevelState::Completed; }
    bool IsLastLevelInChapter() const;

    /// Throws for a locked chapter.
    const ChapterSaveData& GetData(int index) const;
    bool IsChapterUnlocked(int index) const { return index >= 0 && index < UnlockedCount(); }
    /// Its last level has been won.
    bool IsChapterCompleted(int chapter) const;
    bool IsLevelInChapterCompleted(int chapter, int level) const;
    /// In the current chapter.
    bool IsLevelUnlocked(int index) const;
    /// In the current chapter; none for a level not yet reached.
    KeyFlags GetLevelKeysPicked(int levelIndex) const;
    /// The first locked chapter, or null.
    const LevelsSet* NextChapter() const;
    bool HasNewChapter() const { return CurrentChapterIndex() + 1 < int(_chapters.size()); }
    bool CanUnlockSecondChapter() const { return UnlockedCount() == 1 && IsChapterCompleted(0); }
    /// The current chapter is completed, and the next one still locked.
    bool IsChapterJustFinished() const;
    static int GetKeyIndex(KeyRewardPlacement placement) { return Game::GetKeyIndex(placement); }
    /// Counts, in each chapter, the unbroken run of completed levels from its first.
    RoleKeysCount GetAllVictimKeysPicked() const;

    /// Chapters open in order: this is always the first locked one.
    void UnlockChapter(int chapterIndex);
    /// Opens every level of every chapter, and forgets their keys.
    void UnlockAll();
    /// Opens that level, those before it in its chapter, and the chapters before that.
    void UnlockUpTo(int chapterIndex, int levelIndex);
    /// Completes the current level and opens the one after it.
    void SaveCompletedLevel();
    /// Selects the chapter's next level, if there is one.
    void NextLevel(bool mayMoveOn);
    void UpdateCurrentLevelsPosition(int chapterIndex, int levelIndex);
    /// On the current level.
    void PickKey(KeyRewardPlacement placement) { PickKey(GetKeyIndex(placement)); }
    void PickKey(int slot);
    /// Reaches the store with the next save.
    void SetCurrentChapter(int index) { _unlockedChapters.currentChapterIndex = index; }
    void SaveCurrentChapter() { Save(); }

private:
    int UnlockedCount() const { return int(_unlockedChapters.Chapters.size()); }
    const LevelsSet& GetSet(int index) const { return _chapters.at(std::size_t(index)); }
    const LevelSaveData* FindLevel(int chapter, int level) const;
    ChapterSaveData& EditCurrentChapter();
    LevelSaveData& EditCurrentLevel();
    void FitRecordToChapters();
    void Save() const;

    const std::vector<LevelsSet>& _chapters;
    GameProgressionData _unlockedChapters;
};

}  // namespace Game

/*
 * Keeps the player's progress as one record per unlocked chapter, each with one entry per level
 * reached. A record's position is its chapter's index, so a missing record or entry means locked.
 * The constructor loads the save and fits its selections to the game's chapters; the methods that
 * change progress save it again. FindLevel answers null for what is not reached, while the edit
 * methods throw. The selected chapter may be a locked one, but Save stores a playable index.
 */
#include "flow/chapters/chapters_levels_data_holder.h"

#include <algorithm>

#include "foundation/saves/data_saver.h"

namespace Game {
namespace {

// Index 5 with a count of 3 gives 2. A count of 0 makes the upper limit -1, which max lifts to 0;
// the cast before the subtraction keeps it from wrapping round.
int ClampIndex(int index, std::size_t count) {
    return std::max(0, std::min(index, int(count) - 1));
}

}  // namespace

ChaptersLevelsDataHolder::ChaptersLevelsDataHolder(const LevelsSettings& levelsSettings)
    : _chapters(levelsSettings.sets),
      _unlockedChapters(DataSaver::Get<GameProgressionData>(UNLOCKED_CHAPTERS_DATA_KEY)
                            .value_or(GameProgressionData{})) {
    FitRecordToChapters();
}

const std::string& ChaptersLevelsDataHolder::CurrentChapterAnalyticsName() const {
    return CurrentChapterSettings().analyticsName;
}

bool ChaptersLevelsDataHolder::IsCurrentChapterHasAdditionalGoal() const {
    return CurrentChapterSettings().hasAdditionalGoal;
}

bool ChaptersLevelsDataHolder::IsCurrentChapterHasKeysOnGround() const {
    return CurrentChapterSettings().hasKeysOnGround;
}

const LevelSaveData& ChaptersLevelsDataHolder::CurrentLevel() const {
    const ChapterSaveData& chapter = CurrentChapter();
    return chapter.levelSaveData.at(std::size_t(chapter.currentLevelIndex));
}

int ChaptersLevelsDataHolder::CurrentLevelKeysPickedCount() const {
    const KeyFlags& keys = CurrentLevelKeysPicked();
    return int(std::count(keys.begin(), keys.end(), true));
}

bool ChaptersLevelsDataHolder::IsLastLevelInChapter() const {
    return CurrentLevelNumber() == CurrentChapterSettings().LevelCount();
}

const ChapterSaveData& ChaptersLevelsDataHolder::GetData(int index) const {
    return _unlockedChapters.Chapters.at(std::size_t(index));
}

bool ChaptersLevelsDataHolder::IsChapterCompleted(int chapter) const {
    // Only the last level is checked. A chapter without levels asks for level -1, and so never
    // counts as completed.
    return IsLevelInChapterCompleted(chapter, GetSet(chapter).LevelCount() - 1);
}

bool ChaptersLevelsDataHolder::IsLevelInChapterCompleted(int chapter, int level) const {
    const LevelSaveData* data = FindLevel(chapter, level);
    return data && data->state == LevelState::Completed;
}

bool ChaptersLevelsDataHolder::IsLevelUnlocked(int index) const {
    const LevelSaveData* data = FindLevel(CurrentChapterIndex(), index);
    return data && data->state != LevelState::Locked;
}

KeyFlags ChaptersLevelsDataHolder::GetLevelKeysPicked(int levelIndex) const {
    const LevelSaveData* data = FindLevel(CurrentChapterIndex(), levelIndex);
    return data ? data->keysPicked : KeyFlags{};
}

const LevelsSet* ChaptersLevelsDataHolder::NextChapter() const {
    // Records run from index 0 without gaps, so their count is also the index of the first locked
    // chapter: two records give index 2.
    return UnlockedCount() < int(_chapters.size()) ? &GetSet(UnlockedCount()) : nullptr;
}

bool ChaptersLevelsDataHolder::IsChapterJustFinished() const {
    return CurrentChapterIndex() == UnlockedCount() - 1 &&
           IsChapterCompleted(CurrentChapterIndex());
}

ChaptersLevelsDataHolder::RoleKeysCount ChaptersLevelsDataHolder::GetAllVictimKeysPicked() const {
    RoleKeysCount count;
    for (const ChapterSaveData& chapter : _unlockedChapters.Chapters) {
        for (const LevelSaveData& level : chapter.levelSaveData) {
            if (level.state != LevelState::Completed) {
                // Leaves this chapter only; the next chapter's levels are still counted.
                break;
            }
            count.hunter += level.keysPicked[KeySlot::Hunter] ? 1 : 0;
            count.victim += level.keysPicked[KeySlot::Victim] ? 1 : 0;
        }
    }
    return count;
}

void ChaptersLevelsDataHolder::UnlockChapter(int) {
    // The record is appended, so it opens the chapter after the last open one, whatever index is
    // passed.
    _unlockedChapters.Chapters.emplace_back();
    Save();
}

void ChaptersLevelsDataHolder::UnlockAll() {
    // Earlier progress is dropped here, completed levels and picked keys included; the records are
    // built anew.
    _unlockedChapters.Chapters.clear();
    for (const LevelsSet& set : _chapters) {
        if (!set.isLooped) {
            _unlockedChapters.Chapters.emplace_back().levelSaveData.resize(set.levels.size());
        }
    }
    Save();
}

void ChaptersLevelsDataHolder::UnlockUpTo(int chapterIndex, int levelIndex) {
    std::vector<ChapterSaveData>& records = _unlockedChapters.Chapters;
    // Taking the larger size keeps the list from shrinking: two records and chapterIndex 4 give
    // five, while chapterIndex 0 leaves two.
    records.resize(std::max(records.size(), std::size_t(chapterIndex) + 1));
    std::vector<LevelSaveData>& reached = records[std::size_t(chapterIndex)].levelSaveData;
    reached.resize(std::max(reached.size(), std::size_t(levelIndex) + 1));
    Save();
}

void ChaptersLevelsDataHolder::SaveCompletedLevel() {
    EditCurrentLevel().state = LevelState::Completed;
    std::vector<LevelSaveData>& reached = EditCurrentChapter().levelSaveData;
    // The next level opens only when the newest reached one was played: at level number 2 with two
    // entries a third is added, but a replay of number 1 adds none.
    if (!IsLastLevelInChapter() && int(reached.size()) == CurrentLevelNumber()) {
        reached.emplace_back();
    }
    Save();
}

void ChaptersLevelsDataHolder::NextLevel(bool mayMoveOn) {
    if (mayMoveOn && !IsLastLevelInChapter()) {
        // Adds no entry for the new level, so SaveCompletedLevel has to come first; without the
        // entry, CurrentLevel throws.
        ++EditCurrentChapter().currentLevelIndex;
        Save();
    }
}

void ChaptersLevelsDataHolder::UpdateCurrentLevelsPosition(int chapterIndex, int levelIndex) {
    // Has to come first, since EditCurrentChapter follows the selection.
    SetCurrentChapter(chapterIndex);
    EditCurrentChapter().currentLevelIndex = levelIndex;
    Save();
}

void ChaptersLevelsDataHolder::PickKey(int slot) {
    EditCurrentLevel().keysPicked.at(std::size_t(slot)) = true;
    Save();
}

const LevelSaveData* ChaptersLevelsDataHolder::FindLevel(int chapter, int level) const {
    if (!IsChapterUnlocked(chapter)) {
        return nullptr;
    }
    const std::vector<LevelSaveData>& reached = GetData(chapter).levelSaveData;
    // The pointer leads into the record's own vector, so it must not be held while levels or
    // chapters are added.
    return level >= 0 && level < int(reached.size()) ? &reached[std::size_t(level)] : nullptr;
}

ChapterSaveData& ChaptersLevelsDataHolder::EditCurrentChapter() {
    return _unlockedChapters.Chapters.at(std::size_t(CurrentChapterIndex()));
}

LevelSaveData& ChaptersLevelsDataHolder::EditCurrentLevel() {
    ChapterSaveData& chapter = EditCurrentChapter();
    return chapter.levelSaveData.at(std::size_t(chapter.currentLevelIndex));
}

// The save may be damaged, or from a version with other chapters. No progress is dropped: only the
// selections are brought within what both the record and the game have.
void ChaptersLevelsDataHolder::FitRecordToChapters() {
    std::vector<ChapterSaveData>& records = _unlockedChapters.Chapters;
    if (records.empty()) {
        records.emplace_back();
    }
    // Five records and three chapters in the game give 3: a saved selection of 4 becomes 2, and
    // the two extra records are left as they are.
    const std::size_t playableCount = std::min(records.size(), _chapters.size());
    SetCurrentChapter(ClampIndex(CurrentChapterIndex(), playableCount));

    for (std::size_t i = 0; i < playableCount; ++i) {
        ChapterSaveData& record = records[i];
        if (record.levelSaveData.empty()) {
            record.levelSaveData.emplace_back();
        }
        record.currentLevelIndex =
            ClampIndex(record.currentLevelIndex,
                       std::min(record.levelSaveData.size(), _chapters[i].levels.size()));
    }
}

// Only the copy is clamped, so the lobby keeps its selection: with two records and index 3 shown,
// 1 is stored.
void ChaptersLevelsDataHolder::Save() const {
    // The next run starts on a chapter that can be played.
    GameProgressionData stored = _unlockedChapters;
    stored.currentChapterIndex = ClampIndex(CurrentChapterIndex(), stored.Chapters.size());
    DataSaver::Save(UNLOCKED_CHAPTERS_DATA_KEY, stored);
}

}  // namespace Game

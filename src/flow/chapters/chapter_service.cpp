/*
 * Lets the lobby browse chapters, describe the one shown and buy it with keys. The selection and
 * the progress live in the holder and the keys in the wallet; this class stores neither. Moves and
 * purchases go through UpdateChapter, which selects, saves, changes the music and then signals.
 * GetCurrentChapterInfo builds its answer afresh on each call, in an unlocked or a locked form.
 */
#include "flow/chapters/chapter_service.h"

#include "flow/audio/audio_controller.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/wallet/player_data_storage.h"

namespace Game {
namespace {

constexpr const char* TooFewKeysColor = "#EC5252";
constexpr const char* EnoughKeysColor = "#5DC76B";

}  // namespace

// All four are kept by reference, the chapter list inside the settings included, so they must
// outlive the service.
ChapterService::ChapterService(ChaptersLevelsDataHolder& holder, PlayerDataStorage& wallet,
                               AudioController& audioController,
                               const LevelsSettings& levelsSettings)
    : _holder(holder),
      _wallet(wallet),
      _audioController(audioController),
      _chapters(levelsSettings.sets) {}

int ChapterService::CurrentChapterIndex() const {
    return _holder.CurrentChapterIndex();
}

int ChapterService::ChaptersCount() const {
    return int(_chapters.size());
}

void ChapterService::NextChapter() {
    UpdateChapter((CurrentChapterIndex() + 1) % ChaptersCount());
}

void ChapterService::PreviousChapter() {
    // Adding the count keeps the left side of % from going negative: with four chapters, index 0
    // gives (0 + 4 - 1) % 4 = 3.
    UpdateChapter((CurrentChapterIndex() + ChaptersCount() - 1) % ChaptersCount());
}

AnyChapterInfo ChapterService::GetCurrentChapterInfo() const {
    if (_holder.IsChapterUnlocked(CurrentChapterIndex())) {
        return GetUnlockedChapterInfo();
    }
    return GetLockedChapterInfo();
}

bool ChapterService::TryUnlockNextChapter() {
    const int index = CurrentChapterIndex();
    const int price = _holder.CurrentChapterSettings().keyToUnlockCount;
    // The order matters: TryConsume takes the keys, so it must run only once the chapter is known
    // to be locked.
    if (_holder.IsChapterUnlocked(index) || !_wallet.TryConsume(ConsumableType::Key, price)) {
        return false;
    }
    _holder.UnlockChapter(index);
    UpdateChapter(index);
    // Comes after UpdateChapter, so listeners hear OnChapterUpdated first, with the chapter
    // already open.
    OnChapterUnlocked();
    return true;
}

void ChapterService::SetChapterBackgroundMusic() {
    _audioController.SetBackgroundMusic(_holder.CurrentChapterSettings().backgroundMusicClips);
}

void ChapterService::UpdateChapter(int index) {
    _holder.SetCurrentChapter(index);
    _holder.SaveCurrentChapter();
    SetChapterBackgroundMusic();
    // The signal goes last, so that a listener asking for the chapter's info gets the new
    // selection.
    OnChapterUpdated();
}

UnlockedChapterInfo ChapterService::GetUnlockedChapterInfo() const {
    const LevelsSet& set = _holder.CurrentChapterSettings();
    const ChapterSaveData& record = _holder.CurrentChapter();

    UnlockedChapterInfo info;
    info.Title = set.title;
    info.Chapter = Engine::Format("Chapter {0}", CurrentChapterIndex() + 1);
    info.Background = set.background;
    info.CurrentLevelIndex = record.currentLevelIndex;
    info.KeysForNextChapter = GetKeysForNextChapter();
    for (int i = 0; i < set.LevelCount(); ++i) {
        // A level is available once the record has an entry for it: with two entries, indices 0
        // and 1 are open.
        info.Levels.push_back({.Index = i,
                               .IsAvailable = i < int(record.levelSaveData.size()),
                               .HasAdditionalGoal = set.hasAdditionalGoal,
                               .HasKeysOnGround = set.hasKeysOnGround,
                               .PresentationSprite = set.levels[std::size_t(i)].presentation,
                               .LevelNumber = Engine::Format("LEVEL {0}", i + 1),
                               .KeysUnlocked = _holder.GetLevelKeysPicked(i)});
    }
    return info;
}

LockedChapterInfo ChapterService::GetLockedChapterInfo() const {
    const LevelsSet& set = _holder.CurrentChapterSettings();

    LockedChapterInfo info;
    info.Chapter = set.title;
    info.Background = set.background;
    for (const LevelInfo& level : set.levels) {
        info.LevelsSprites.push_back(level.presentation);
    }

    const int previous = CurrentChapterIndex() - 1;
    const int keys = _wallet.GetValue(ConsumableType::Key);
    // The first obstacle found is the one reported, so a shortage of keys shows only when the
    // previous chapter is unlocked and completed.
    if (!_holder.IsChapterUnlocked(previous)) {
        info.State = LockedChapterState::UnlockPreviousChapter;
    } else if (!_holder.IsChapterCompleted(previous)) {
        info.State = LockedChapterState::CompleteLevelsInPreviousChapter;
    } else if (keys < set.keyToUnlockCount) {
        info.State = LockedChapterState::NoKeyToUnlock;
        info.NoKeysToUnlock = Engine::Format("{0}/{1}", keys, set.keyToUnlockCount);
    } else {
        info.State = LockedChapterState::CanUnlock;
        info.KeysToUnlock = Engine::ToText(set.keyToUnlockCount);
    }
    return info;
}

std::string ChapterService::GetKeysForNextChapter() const {
    const int next = CurrentChapterIndex() + 1;
    if (next >= ChaptersCount() || _holder.IsChapterUnlocked(next)) {
        return {};
    }
    const int held = _wallet.GetValue(ConsumableType::Key);
    const int needed = _chapters[std::size_t(next)].keyToUnlockCount;
    // Only the held count is coloured. Holding 2 of 5 needed keys takes the first colour; holding
    // exactly 5 takes the second.
    return Engine::Format("<color={0}>{1}</color>/{2}",
                          held < needed ? TooFewKeysColor : EnoughKeysColor, held, needed);
}

}  // namespace Game

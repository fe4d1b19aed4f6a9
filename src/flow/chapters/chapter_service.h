#pragma once

#include "engine/core/signal.h"
#include "flow/chapters/chapter_info.h"

namespace Game {

class AudioController;
class ChaptersLevelsDataHolder;
class LevelsSettings;
class PlayerDataStorage;
struct LevelsSet;

/// The lobby's way through the chapters: it browses them, and unlocks them for keys.
class IChapterService {
public:
    virtual ~IChapterService() = default;

    /// The chapter that the lobby shows, which may be locked.
    virtual int CurrentChapterIndex() const = 0;
    virtual int ChaptersCount() const = 0;
    /// Both wrap round.
    virtual void NextChapter() = 0;
    virtual void PreviousChapter() = 0;
    virtual AnyChapterInfo GetCurrentChapterInfo() const = 0;
    /// Buys the chapter that is shown. False if it is open already, or the keys do not suffice.
    virtual bool TryUnlockNextChapter() = 0;
    virtual void SetChapterBackgroundMusic() = 0;

    Engine::Signal<> OnChapterUpdated;
    Engine::Signal<> OnChapterUnlocked;
};

class ChapterService final : public IChapterService {
public:
    ChapterService(ChaptersLevelsDataHolder& holder, PlayerDataStorage& wallet,
                   AudioController& audioController, const LevelsSettings& levelsSettings);

    int CurrentChapterIndex() const override;
    int ChaptersCount() const override;
    void NextChapter() override;
    void PreviousChapter() override;
    AnyChapterInfo GetCurrentChapterInfo() const override;
    bool TryUnlockNextChapter() override;
    void SetChapterBackgroundMusic() override;

private:
    void UpdateChapter(int index);
    UnlockedChapterInfo GetUnlockedChapterInfo() const;
    LockedChapterInfo GetLockedChapterInfo() const;
    std::string GetKeysForNextChapter() const;

    ChaptersLevelsDataHolder& _holder;
    PlayerDataStorage& _wallet;
    AudioController& _audioController;
    const std::vector<LevelsSet>& _chapters;
};

}  // namespace Game

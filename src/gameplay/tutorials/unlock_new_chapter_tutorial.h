#pragma once

#include "engine/core/signal.h"

namespace Game {

class ChaptersLevelsDataHolder;
class IChapterService;
class IScreensService;
class PlayerDataStorage;

/// Shows the way to the second chapter, once the player can afford it and until it is bought.
class UnlockNewChapterTutorial final : public Engine::Owner {
public:
    static constexpr const char* IS_COMPLETED_KEY = "IsUnlockNewChapterTutorialCompletedKey";
    static constexpr int TARGET_KEY_COUNT = 5;

    UnlockNewChapterTutorial(ChaptersLevelsDataHolder& chapters, PlayerDataStorage& wallet,
                             IChapterService& chapterService, IScreensService& screensService)
        : _chapters(chapters),
          _wallet(wallet),
          _chapterService(chapterService),
          _screensService(screensService) {}

    void TryActivate();
    bool CanShow() const;
    bool IsCompleted() const;
    /// Opens the dialog. The next unlocked chapter completes the tutorial.
    void Activate();
    void CompleteTutorial();

private:
    ChaptersLevelsDataHolder& _chapters;
    PlayerDataStorage& _wallet;
    IChapterService& _chapterService;
    IScreensService& _screensService;
    Engine::Subscription _chapterUnlocked;
};

}  // namespace Game

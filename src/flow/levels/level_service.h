#pragma once

#include "gameplay/game_mode.h"

namespace Game {

class ChaptersLevelsDataHolder;
class LevelsManager;

class ILevelService {
public:
    virtual ~ILevelService() = default;

    /// Chooses the next match. False, and nothing changes, if that level is locked in the chapter
    /// that the lobby shows.
    virtual bool TrySetLevelData(GameMode role, int chapterIndex, int levelIndex) = 0;
};

class LevelService final : public ILevelService {
public:
    LevelService(LevelsManager& levelsManager, ChaptersLevelsDataHolder& chapters,
                 IGameModProvider& modProvider)
        : _levelsManager(levelsManager), _chapters(chapters), _modProvider(modProvider) {}

    bool TrySetLevelData(GameMode role, int chapterIndex, int levelIndex) override;

private:
    LevelsManager& _levelsManager;
    ChaptersLevelsDataHolder& _chapters;
    IGameModProvider& _modProvider;
};

}  // namespace Game

#pragma once

#include <optional>
#include <string>

#include "flow/progression/level_progression_data.h"

namespace Game {

class ChaptersLevelsDataHolder;
class GameResultTracker;
class LevelsManager;

/// How a match ended, as the reports call it.
namespace GameResult {
inline constexpr const char* Win = "win";
inline constexpr const char* Lose = "lose";
inline constexpr const char* Leave = "leave";
inline constexpr const char* GameClosed = "game_closed";
}  // namespace GameResult

/// Builds the records with which the start and the finish of a match are reported.
class LevelProgressionHolder final : public ILevelProgressionHolder {
public:
    LevelProgressionHolder(const LevelsManager& levelsManager,
                           const ChaptersLevelsDataHolder& chaptersLevelsDataHolder,
                           const GameResultTracker& gameResultTracker);

    /// `gameMode` is "Seek" or "Hide". The record is also stored, for later runs.
    const StartLevelProgressionData& StartGame(const std::string& gameMode);
    /// `result` is one of `GameResult`.
    const FinishLevelProgressionData& CreateFinishGameData(const std::string& result);

    const std::optional<StartLevelProgressionData>& GetStartLevelProgressionData() const override {
        return _start;
    }
    const std::optional<FinishLevelProgressionData>& GetFinishLevelProgressionData() const {
        return _finish;
    }

private:
    /// Everything but the level's name and the mode.
    void DescribeLevel(StartLevelProgressionData& data) const;

    const LevelsManager& _levelsManager;
    const ChaptersLevelsDataHolder& _chaptersLevelsDataHolder;
    const GameResultTracker& _gameResultTracker;
    std::optional<StartLevelProgressionData> _start;
    std::optional<FinishLevelProgressionData> _finish;
    float _startGameTime = 0.0f;
};

}  // namespace Game

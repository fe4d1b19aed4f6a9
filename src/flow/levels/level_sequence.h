#pragma once

#include <vector>

#include "flow/levels/levels_settings.h"
#include "foundation/utilities/indices_list.h"

namespace Game {

/// How far a draw among the level sets has come.
struct RandomSetsData {
    int CurrentSetIndex = -1;
    int CurrentLevelIndex = 0;
    std::vector<int> AvailableSets;

    void Describe(Engine::Fields& fields);
};

/// All levels in one row, numbered from 1, and a position in that row. The position does not decide
/// which scene is played: the lobby does.
class LevelSequence {
public:
    static constexpr const char* LevelsLoopKey = "LevelsLoopKey";
    static constexpr const char* AvailableLevelsListKey = "LevelsLoopKey";
    static constexpr const char* RandomSetDataKey = "RandomSetDataKey";

    /// Reads the saved draws, and positions on `level`.
    LevelSequence(const LevelsSettings& settings, int level);

    int TotalLevels() const { return _totalLevels; }
    /// Without the looped sets.
    int UniqueLevelsCount() const { return _uniqueLevelsCount; }
    int LevelsLoop() const { return _levelsLoop; }
    int SetIndex() const { return _setIndex; }
    int LevelIndex() const { return _levelIndex; }
    int NextSetIndex() const;
    const LevelsSet& CurrentSet() const { return _settings.sets.at(std::size_t(_setIndex)); }
    const LevelsSet& NextSet() const { return _settings.sets.at(std::size_t(NextSetIndex())); }
    bool LocationChanged() const { return _locationChanged; }
    void ClearLocationChanged() { _locationChanged = false; }

    /// Beyond the last level, the settings' `LevelsEndSelection` decides.
    void LoadLevel(int level);
    void LoadLoopLevel(int level);
    /// Moves on to `level`, and to the next set where one has ended.
    void LoadNextLevel(int level);
    void SelectNextSet() { _setIndex = NextSetIndex(); }
    void Rewind();

private:
    void LoadDraws(int level);
    void LoadLevelEnded(int level);
    /// For this run only: the store keeps the draws under the same key.
    void IncrementLevelsLoop() { ++_levelsLoop; }
    void LoadLevelByNumber(int number);
    void LoadRandomNotRepeatLevel(int level);
    void ResetAvailableLevelsList();
    void CreateRandomSetData() const;

    const LevelsSettings& _settings;
    int _totalLevels = 0;
    int _uniqueLevelsCount = 0;
    int _levelsLoop = 0;
    int _setIndex = 0;
    int _levelIndex = 0;
    bool _locationChanged = true;
    IndicesList _availableLevelsList;  ///< Indices of the levels still to draw.
};

}  // namespace Game

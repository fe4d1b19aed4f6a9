/*
 * Assembles start and finish records from the level manager, the chapter data and the task counts.
 * `StartGame` notes the time and saves its record, and `CreateFinishGameData` later measures
 * against that time and copies the name and mode from it. Both return references to members that
 * the next call overwrites.
 */
#include "flow/progression/level_progression_holder.h"

#include "engine/core/time.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/levels/levels_manager.h"
#include "flow/rules/game_result_tracker.h"
#include "foundation/saves/data_saver.h"

namespace Game {

// Restores the start record of an earlier run, so it can be read before this run has begun a
// match.
LevelProgressionHolder::LevelProgressionHolder(
    const LevelsManager& levelsManager, const ChaptersLevelsDataHolder& chaptersLevelsDataHolder,
    const GameResultTracker& gameResultTracker)
    : _levelsManager(levelsManager),
      _chaptersLevelsDataHolder(chaptersLevelsDataHolder),
      _gameResultTracker(gameResultTracker),
      _start(DataSaver::Get<StartLevelProgressionData>(
          Engine::Type::Of<StartLevelProgressionData>().Name())) {}

const StartLevelProgressionData& LevelProgressionHolder::StartGame(const std::string& gameMode) {
    _startGameTime = Engine::Time::Now();

    StartLevelProgressionData& data = _start.emplace();
    DescribeLevel(data);
    // For level 3 in "Seek" the name ends in "_3_Seek", while `GameMode` gets the lower-case
    // "seek".
    data.LevelName =
        Engine::Format("{0}_{1}_{2}", _chaptersLevelsDataHolder.CurrentChapterAnalyticsName(),
                       _chaptersLevelsDataHolder.CurrentLevelNumber(), gameMode);
    data.GameMode = Engine::ToLower(gameMode);
    DataSaver::Save(data);
    return data;
}

const FinishLevelProgressionData& LevelProgressionHolder::CreateFinishGameData(
    const std::string& result) {
    FinishLevelProgressionData& data = _finish.emplace();
    DescribeLevel(data);
    // Taken from the start record so that both reports name the match alike; without one, both
    // fields stay empty.
    if (_start) {
        data.LevelName = _start->LevelName;
        data.GameMode = _start->GameMode;
    }
    const int tasks = _gameResultTracker.TotalTasksCount();
    data.LevelResult = result;
    data.Time = int(Engine::Time::Now() - _startGameTime);
    // Multiplying before the integer division keeps the fraction: 2 of 3 tasks give 200 / 3 = 66,
    // where 2 / 3 would give 0. No tasks count as 0 percent.
    data.Progress = tasks == 0 ? 0 : _gameResultTracker.TasksCompletedCount() * 100 / tasks;
    data.Continue = _levelsManager.ContinueCount();
    return data;
}

// Takes the base type, so one routine fills the shared part of both records.
void LevelProgressionHolder::DescribeLevel(StartLevelProgressionData& data) const {
    const int level = _levelsManager.Level();
    const int uniqueCount = _levelsManager.UniqueLevelsCount();
    data.LevelNumber = level;
    data.TotalGamesPlayed = _levelsManager.TotalGamesPlayed();
    data.LevelDifficult = Engine::EnumName(LevelDifficult::Easy);
    data.LevelType = Engine::EnumName(LevelType::Normal);
    data.LevelLoop = (uniqueCount == 0 ? 0 : level / uniqueCount) + (level == uniqueCount ? 0 : 1);
    data.LevelRandom = _levelsManager.IsRandomLevel();
}

}  // namespace Game

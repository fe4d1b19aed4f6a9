#pragma once

namespace Game {

enum class LevelKeyInfo {
    None = 0,
    Picked = 1,    ///< Won in this match.
    Received = 2,  ///< Won before.
};

/// What a result window is told about the match and the level's keys.
struct ConfigureResultData {
    int TotalTasksCount = 0;
    bool HasAdditionalGoal = false;
    bool HasKeysOnGround = false;
    LevelKeyInfo RoleKeyInfo = LevelKeyInfo::None;
    LevelKeyInfo AdditionalGoalKeyInfo = LevelKeyInfo::None;
    LevelKeyInfo AdditionalGoalSecondKeyInfo = LevelKeyInfo::None;
};

}  // namespace Game

#pragma once

#include <optional>
#include <string>

#include "engine/core/fields.h"

namespace Game {

/// What is reported about a match when it begins. It is saved under these field names.
struct StartLevelProgressionData {
    int LevelNumber = 0;
    std::string LevelName;
    int TotalGamesPlayed = 0;  ///< This match included.
    std::string LevelDifficult;
    std::string LevelType;
    int LevelLoop = 0;
    bool LevelRandom = false;
    std::string GameMode;

    void Describe(Engine::Fields& fields) {
        fields("LevelNumber", LevelNumber);
        fields("LevelName", LevelName);
        fields("TotalGamesPlayed", TotalGamesPlayed);
        fields("LevelDifficult", LevelDifficult);
        fields("LevelType", LevelType);
        fields("LevelLoop", LevelLoop);
        fields("LevelRandom", LevelRandom);
        fields("GameMode", GameMode);
    }
};

/// The same about a match that has ended, and how it went.
struct FinishLevelProgressionData : StartLevelProgressionData {
    std::string LevelResult;
    int Time = 0;      ///< Whole seconds.
    int Progress = 0;  ///< Percent.
    int Continue = 0;

    void Describe(Engine::Fields& fields) {
        StartLevelProgressionData::Describe(fields);
        fields("LevelResult", LevelResult);
        fields("Time", Time);
        fields("Progress", Progress);
        fields("Continue", Continue);
    }
};

/// Tells the ad reports which level the player last started.
class ILevelProgressionHolder {
public:
    virtual ~ILevelProgressionHolder() = default;

    /// Empty until the player's first match.
    virtual const std::optional<StartLevelProgressionData>& GetStartLevelProgressionData()
        const = 0;
};

}  // namespace Game

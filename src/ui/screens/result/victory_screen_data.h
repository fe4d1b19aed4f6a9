#pragma once

#include "ui/screens/result/result_screen_data.h"

namespace Game {

/// Opens the window of a won match.
struct VictoryScreenData final : ResultScreenData {
    VictoryScreenData(bool playerIsHunter, const ConfigureResultData& resultData,
                      bool levelIsPassed)
        : ResultScreenData(playerIsHunter, resultData), LevelIsPassed(levelIsPassed) {}

    bool LevelIsPassed;  ///< The level counts as just passed.
};

}  // namespace Game

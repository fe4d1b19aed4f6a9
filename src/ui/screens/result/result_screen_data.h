#pragma once

#include "flow/states/configure_result_data.h"
#include "ui/framework/presenter_data.h"

namespace Game {

/// What every result window is told of the match.
struct ResultScreenData : IPresenterData {
    ResultScreenData(bool playerIsHunter, const ConfigureResultData& resultData)
        : PlayerIsHunter(playerIsHunter), ResultData(resultData) {}

    bool PlayerIsHunter;
    ConfigureResultData ResultData;
};

}  // namespace Game

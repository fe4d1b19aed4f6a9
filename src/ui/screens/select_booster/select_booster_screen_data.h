#pragma once

#include <utility>
#include <vector>

#include "ui/framework/presenter_data.h"
#include "ui/power_ups/setup_power_up_button_model.h"

namespace Game {

/// Opens the offer of one booster for an ad.
struct SelectBoosterScreenData final : IPresenterData {
    SelectBoosterScreenData(std::vector<SetupPowerUpButtonModel> boosterModels,
                            int delayToShowSkipButton)
        : BoosterModels(std::move(boosterModels)), DelayToShowSkipButton(delayToShowSkipButton) {}

    std::vector<SetupPowerUpButtonModel> BoosterModels;
    int DelayToShowSkipButton;  ///< Milliseconds.
};

}  // namespace Game

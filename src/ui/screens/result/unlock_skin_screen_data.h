#pragma once

#include <utility>

#include "ui/framework/presenter_data.h"

namespace Game {

/// Opens the offer of a skin that won levels have earned.
struct UnlockSkinScreenData final : IPresenterData {
    UnlockSkinScreenData(bool playerIsHunter, bool levelJustPassed,
                         SharedPresenterData nextScreenData)
        : PlayerIsHunter(playerIsHunter),
          LevelJustPassed(levelJustPassed),
          NextScreenData(std::move(nextScreenData)) {}

    bool PlayerIsHunter;
    bool LevelJustPassed;
    SharedPresenterData NextScreenData;  ///< The window that follows it.
};

}  // namespace Game

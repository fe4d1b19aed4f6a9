#pragma once

#include "ui/framework/presenter_data.h"

namespace Game {

/// Opens the window of a running match.
struct HUDScreenData final : IPresenterData {
    explicit HUDScreenData(bool wasGameOver) : WasGameOver(wasGameOver) {}

    bool WasGameOver;  ///< The match goes on after a time-out.
};

}  // namespace Game

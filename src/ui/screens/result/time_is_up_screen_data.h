#pragma once

#include "ui/screens/result/result_screen_data.h"

namespace Game {

/// Opens the window of a first time-out, which offers to go on.
struct TimeIsUpScreenData final : ResultScreenData {
    using ResultScreenData::ResultScreenData;
};

}  // namespace Game

#pragma once

#include "ui/screens/result/result_screen_data.h"

namespace Game {

/// Opens the window of a match that is lost for good.
struct DefeatScreenData final : ResultScreenData {
    using ResultScreenData::ResultScreenData;
};

}  // namespace Game

#pragma once

#include "ui/framework/presenter_data.h"

namespace Game {

/// Opens the main window between levels.
struct LobbyScreenData final : IPresenterData {};

}  // namespace Game

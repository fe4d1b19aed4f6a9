#pragma once

#include "ui/framework/presenter_data.h"

namespace Game {

/// Opens the window that covers the loading of a level or of the lobby.
struct LoadingScreenData final : IPresenterData {};

}  // namespace Game

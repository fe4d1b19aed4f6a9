#pragma once

#include "ui/framework/presenter_data.h"

namespace Game {

/// Opens the dialog that says that the device is offline.
struct NoConnectionScreenData final : IPresenterData {};

}  // namespace Game

#pragma once

#include "ui/framework/presenter_data.h"

namespace Game {

/// Opens the settings dialog.
struct SettingsScreenData final : IPresenterData {};

}  // namespace Game

#pragma once

#include "ui/framework/presenter_data.h"

namespace Game {

/// Opens the countdown before a match.
struct PrepareGameScreenData final : IPresenterData {};

}  // namespace Game

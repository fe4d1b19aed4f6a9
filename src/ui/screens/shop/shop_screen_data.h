#pragma once

#include "ui/framework/presenter_data.h"

namespace Game {

/// Opens the skin shop.
struct ShopScreenData final : IPresenterData {};

}  // namespace Game

#pragma once

#include "ui/framework/presenter_data.h"

namespace Game {

/// Opens the dialog about notifications.
struct NotificationScreenData final : IPresenterData {};

}  // namespace Game

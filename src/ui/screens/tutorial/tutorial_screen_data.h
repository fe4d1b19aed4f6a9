#pragma once

#include "ui/framework/presenter_data.h"

namespace Game {

/// Opens the dialog that shows how to unlock the second chapter.
struct TutorialScreenData final : IPresenterData {};

}  // namespace Game

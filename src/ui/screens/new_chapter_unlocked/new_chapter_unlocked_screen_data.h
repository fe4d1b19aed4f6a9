#pragma once

#include "ui/framework/presenter_data.h"

namespace Game {

/// Opens the dialog that announces a new chapter.
struct NewChapterUnlockedScreenData final : IPresenterData {};

}  // namespace Game

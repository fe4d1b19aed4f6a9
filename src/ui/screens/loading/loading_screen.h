/*
 * Shows a window with no behaviour of its own: view and presenter add nothing to their bases, and
 * are separate types for the factory to pair.
 */
#pragma once

#include "ui/framework/screen_factory.h"
#include "ui/screens/loading/loading_screen_data.h"

namespace Game {

class LoadingScreenView final : public ScreenView {};

class LoadingScreenPresenter final
    : public WindowScreenPresenter<LoadingScreenData, LoadingScreenView> {
public:
    explicit LoadingScreenPresenter(const ScreenContext& context)
        : WindowScreenPresenter(context) {}
};

using LoadingScreenFactory =
    ScreenPresenterFactory<LoadingScreenData, LoadingScreenPresenter, LoadingScreenView>;

}  // namespace Game

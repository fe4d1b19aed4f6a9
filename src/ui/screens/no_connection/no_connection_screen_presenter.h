#pragma once

#include "ui/framework/screen_factory.h"
#include "ui/screens/no_connection/no_connection_screen_data.h"
#include "ui/screens/no_connection/no_connection_screen_view.h"

namespace Game {

/// Either button only closes it: trying again is up to the player.
class NoConnectionScreenPresenter final
    : public DialogScreenPresenter<NoConnectionScreenData, NoConnectionScreenView> {
public:
    using DialogScreenPresenter::DialogScreenPresenter;

private:
    void OpenInternal() override;
};

using NoConnectionScreenFactory =
    ScreenPresenterFactory<NoConnectionScreenData, NoConnectionScreenPresenter,
                           NoConnectionScreenView>;

}  // namespace Game

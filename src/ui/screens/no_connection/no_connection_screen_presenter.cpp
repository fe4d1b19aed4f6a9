/*
 * Opens the offline notice and binds both of its buttons to closing, for as long as it is open.
 */
#include "ui/screens/no_connection/no_connection_screen_presenter.h"

namespace Game {

void NoConnectionScreenPresenter::OpenInternal() {
    DialogScreenPresenter::OpenInternal();
    WhileOpen(View().CloseButton().OnClick.Subscribe(this, [this] { Close(); }));
    WhileOpen(View().TryAgainButton().OnClick.Subscribe(this, [this] { Close(); }));
}

}  // namespace Game

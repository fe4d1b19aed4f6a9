#pragma once

#include "ui/framework/screen_factory.h"
#include "ui/screens/notification/notification_screen_data.h"
#include "ui/screens/notification/notification_screen_view.h"

namespace Game {

/// Opens on the list. A tap beside the dialog goes back by one page.
class NotificationScreenPresenter final
    : public DialogScreenPresenter<NotificationScreenData, NotificationScreenView> {
public:
    using DialogScreenPresenter::DialogScreenPresenter;

private:
    void OpenInternal() override;
    void CloseInternal() override;
    void ShowList();
    void ShowDetails();
};

using NotificationScreenFactory =
    ScreenPresenterFactory<NotificationScreenData, NotificationScreenPresenter,
                           NotificationScreenView>;

}  // namespace Game

/*
 * Runs a dialog with two pages, a list and its details, one active at a time. The buttons keep
 * their handlers while it is open, but the background's handler changes with the page: from the
 * details it leads back to the list, from the list it closes.
 */
#include "ui/screens/notification/notification_screen_presenter.h"

#include "foundation/extensions/canvas_extensions.h"

namespace Game {

using EventTriggerExtension::SetClickHandler;

void NotificationScreenPresenter::OpenInternal() {
    DialogScreenPresenter::OpenInternal();
    NotificationScreenView& view = View();
    WhileOpen(view.CloseButton().OnClick.Subscribe(this, [this] { Close(); }));
    WhileOpen(view.AcceptCloseButton().OnClick.Subscribe(this, [this] { Close(); }));
    WhileOpen(view.BackButton().OnClick.Subscribe(this, [this] { ShowList(); }));
    WhileOpen(view.NotificationButton().OnClick.Subscribe(this, [this] { ShowDetails(); }));
    // Sets the first page and the background's first handler, whichever page was open last.
    ShowList();
}

void NotificationScreenPresenter::CloseInternal() {
    DialogScreenPresenter::CloseInternal();
    // Set outside WhileOpen, so it is cleared by hand.
    View().BackgroundEventTrigger().Clear();
}

void NotificationScreenPresenter::ShowList() {
    NotificationScreenView& view = View();
    view.CurrencyRewardPoints().startPoint = view.BackRewardPoint();
    view.NotificationsListContainer().SetActive(true);
    view.NotificationDetailsContainer().SetActive(false);
    SetClickHandler(view.BackgroundEventTrigger(), this, [this] { Close(); });
}

void NotificationScreenPresenter::ShowDetails() {
    NotificationScreenView& view = View();
    // The reward's start point moves with the page.
    view.CurrencyRewardPoints().startPoint = view.GetRewardPoint();
    view.NotificationsListContainer().SetActive(false);
    view.NotificationDetailsContainer().SetActive(true);
    SetClickHandler(view.BackgroundEventTrigger(), this, [this] { ShowList(); });
}

}  // namespace Game

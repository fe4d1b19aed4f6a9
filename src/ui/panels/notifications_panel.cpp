/*
 * Switches the panel between two pages, the list and an opened message. Each change of page sets
 * three things together: the container that is active, the button from which the currency reward
 * starts, and what a tap on the background does. `Show` ends in `BackToList`, which undoes
 * whatever an opened message had left behind.
 */
#include "ui/panels/notifications_panel.h"

#include "foundation/extensions/canvas_extensions.h"

namespace Game {

using EventTriggerExtension::SetClickHandler;

void NotificationsPanel::Describe(Engine::Fields& fields) {
    // Without this call the panel's name would not be read and would stay at its default, `Menu`.
    Panel::Describe(fields);
    fields.Required("notificationButton", _notificationButton);
    fields.Required("closeButton", _closeButton);
    fields.Required("okCloseButton", _okCloseButton);
    fields.Required("backButton", _backButton);
    fields.Required("claimAllButton", _claimAllButton);
    fields.Required("getRewardButton", _getRewardButton);
    fields.Required("backgroundEventTrigger", _backgroundEventTrigger);
    fields.Required("notificationsListContainer", _notificationsListContainer);
    fields.Required("notificationDetailsContainer", _notificationDetailsContainer);
    fields.Required("currencyRewardPoints", _currencyRewardPoints);
}

void NotificationsPanel::Initialize() {
    Panel::Initialize();
    HideVersionRow();
    _closeButton->OnClick.Subscribe(this, &NotificationsPanel::Hide);
    _okCloseButton->OnClick.Subscribe(this, &NotificationsPanel::Hide);
    SetClickHandler(*_backgroundEventTrigger, this, &NotificationsPanel::Hide);
    _backButton->OnClick.Subscribe(this, &NotificationsPanel::BackToList);
    _notificationButton->OnClick.Subscribe(this, &NotificationsPanel::OpenMessage);
}

void NotificationsPanel::Show() {
    Panel::Show();
    BackToList();
}

void NotificationsPanel::BackToList() {
    _currencyRewardPoints->startPoint = _claimAllButton->GetTransform();
    _notificationsListContainer->SetActive(true);
    _notificationDetailsContainer->SetActive(false);
    SetClickHandler(*_backgroundEventTrigger, this, &NotificationsPanel::Hide);
}

void NotificationsPanel::OpenMessage() {
    _currencyRewardPoints->startPoint = _getRewardButton->GetTransform();
    _notificationDetailsContainer->SetActive(true);
    _notificationsListContainer->SetActive(false);
    // Both pages share this trigger, so its handler has to change with the page. With the list's
    // handler still in place, a tap beside the message would close the whole panel.
    SetClickHandler(*_backgroundEventTrigger, this, &NotificationsPanel::BackToList);
}

}  // namespace Game

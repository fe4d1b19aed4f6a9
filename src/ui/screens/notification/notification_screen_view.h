/*
 * Binds the named parts of the notification screen to handles and hands them out as plain
 * references. Describe has to fill the handles before an accessor is used, because each accessor
 * dereferences its handle with no check of its own. The view makes no decisions: which of the two
 * page containers is shown is left to its caller.
 */
#pragma once

#include "engine/canvas/controls/event_trigger.h"
#include "engine/canvas/controls/plain_button.h"
#include "flow/currency/currency_reward_points.h"
#include "ui/framework/screen_view.h"

namespace Game {

/// Two pages: the list of messages, and one message opened.
class NotificationScreenView final : public ScreenView {
public:
    // The base class describes its own fields first, then this class adds its own. The quoted keys
    // are separate from the member names, so a renamed member can keep its key.
    void Describe(Engine::Fields& fields) override {
        ScreenView::Describe(fields);
        fields.Required("closeButton", _closeButton);
        fields.Required("acceptCloseButton", _acceptCloseButton);
        fields.Required("backgroundEventTrigger", _backgroundEventTrigger);
        fields.Required("backButton", _backButton);
        fields.Required("notificationButton", _notificationButton);
        fields.Required("currencyRewardPoints", _currencyRewardPoints);
        fields.Required("backRewardPoint", _backRewardPoint);
        fields.Required("getRewardPoint", _getRewardPoint);
        fields.Required("notificationsListContainer", _notificationsListContainer);
        fields.Required("notificationDetailsContainer", _notificationDetailsContainer);
    }

    Engine::PlainButton& CloseButton() const { return *_closeButton; }
    Engine::PlainButton& AcceptCloseButton() const { return *_acceptCloseButton; }
    Engine::EventTrigger& BackgroundEventTrigger() const { return *_backgroundEventTrigger; }
    Engine::PlainButton& BackButton() const { return *_backButton; }
    Engine::PlainButton& NotificationButton() const { return *_notificationButton; }
    // The return type needs its Game:: prefix, since inside this class the bare name means this
    // method and not the type.
    Game::CurrencyRewardPoints& CurrencyRewardPoints() const { return *_currencyRewardPoints; }
    Engine::Transform& BackRewardPoint() const { return *_backRewardPoint; }
    Engine::Transform& GetRewardPoint() const { return *_getRewardPoint; }
    // The two pages have separate containers, so switching pages means turning one off as well as
    // the other on.
    Engine::SceneObject& NotificationsListContainer() const { return *_notificationsListContainer; }
    Engine::SceneObject& NotificationDetailsContainer() const {
        return *_notificationDetailsContainer;
    }

private:
    // The accessors are const yet give mutable references, because const covers the handle and not
    // the object behind it.
    Engine::Handle<Engine::PlainButton> _closeButton;
    Engine::Handle<Engine::PlainButton> _acceptCloseButton;
    Engine::Handle<Engine::EventTrigger> _backgroundEventTrigger;
    Engine::Handle<Engine::PlainButton> _backButton;
    Engine::Handle<Engine::PlainButton> _notificationButton;
    Engine::Handle<Game::CurrencyRewardPoints> _currencyRewardPoints;
    Engine::Handle<Engine::Transform> _backRewardPoint;
    Engine::Handle<Engine::Transform> _getRewardPoint;
    Engine::Handle<Engine::SceneObject> _notificationsListContainer;
    Engine::Handle<Engine::SceneObject> _notificationDetailsContainer;
};

}  // namespace Game

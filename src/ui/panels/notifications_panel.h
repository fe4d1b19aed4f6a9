#pragma once

#include "engine/canvas/controls/event_trigger.h"
#include "engine/canvas/controls/plain_button.h"
#include "flow/currency/currency_reward_points.h"
#include "ui/panels/panel.h"

namespace Game {

/// A list with one message, and that message opened. A tap beside it goes back by one page.
class NotificationsPanel final : public Panel {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize() override;
    /// Always starts on the list.
    void Show() override;
    void BackToList();
    void OpenMessage();
    void HideVersionRow() { _notificationButton->GetObject().SetActive(false); }

private:
    Engine::Handle<Engine::PlainButton> _notificationButton;
    Engine::Handle<Engine::PlainButton> _closeButton;
    Engine::Handle<Engine::PlainButton> _okCloseButton;
    Engine::Handle<Engine::PlainButton> _backButton;
    Engine::Handle<Engine::PlainButton> _claimAllButton;
    Engine::Handle<Engine::PlainButton> _getRewardButton;
    Engine::Handle<Engine::EventTrigger> _backgroundEventTrigger;
    Engine::Handle<Engine::SceneObject> _notificationsListContainer;
    Engine::Handle<Engine::SceneObject> _notificationDetailsContainer;
    Engine::Handle<CurrencyRewardPoints> _currencyRewardPoints;
};

}  // namespace Game

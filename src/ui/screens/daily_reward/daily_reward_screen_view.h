/*
 * Gives the daily reward dialog typed access to the objects of its scene. Describe binds each
 * field to a name, and the presenter then reads them through the accessors. It fills the cells,
 * registers the counters, aims the flights at the two points and listens to the two ways of
 * closing.
 */
#pragma once

#include <vector>

#include "engine/canvas/controls/event_trigger.h"
#include "engine/canvas/controls/plain_button.h"
#include "ui/framework/screen_view.h"
#include "ui/screens/daily_reward/daily_reward_item_view.h"
#include "ui/widgets/consumable_counter_view.h"

namespace Game {

/// The week's days, and the counters that their rewards fly to.
class DailyRewardScreenView final : public ScreenView {
public:
    void Describe(Engine::Fields& fields) override {
        ScreenView::Describe(fields);
        // The accessors below dereference the single handles without a check, so they rely on
        // these being set.
        fields.Required("backgroundTrigger", _backgroundTrigger);
        fields.Required("itemViews", _itemViews);
        fields.Required("coinsPoint", _coinsPoint);
        fields.Required("keysPoint", _keysPoint);
        fields.Required("counterViews", _counterViews);
        fields.Required("closeButton", _closeButton);
    }

    Engine::EventTrigger& BackgroundTrigger() const { return *_backgroundTrigger; }
    // The order matters: the presenter uses a day's index to pick its cell.
    const std::vector<Engine::Handle<DailyRewardItemView>>& ItemViews() const { return _itemViews; }
    Engine::Transform& CoinsPoint() const { return *_coinsPoint; }
    Engine::Transform& KeysPoint() const { return *_keysPoint; }
    const std::vector<Engine::Handle<ConsumableCounterView>>& CounterViews() const {
        return _counterViews;
    }
    Engine::PlainButton& CloseButton() const { return *_closeButton; }

private:
    Engine::Handle<Engine::EventTrigger> _backgroundTrigger;
    std::vector<Engine::Handle<DailyRewardItemView>> _itemViews;
    Engine::Handle<Engine::Transform> _coinsPoint;
    Engine::Handle<Engine::Transform> _keysPoint;
    std::vector<Engine::Handle<ConsumableCounterView>> _counterViews;
    Engine::Handle<Engine::PlainButton> _closeButton;
};

}  // namespace Game

#pragma once

#include <functional>
#include <vector>

#include "foundation/extensions/canvas_extensions.h"
#include "ui/screens/daily_reward/daily_reward_item_view.h"

namespace Game {

/// A week of day cells, for a place that is not a screen.
class DailyRewardsView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("backgroundEventTrigger", _backgroundEventTrigger);
        fields.Required("items", _items);
    }

    /// Throws if there are more models than cells.
    void LoadItems(const std::vector<DailyRewardLoadModel>& models) {
        for (std::size_t i = 0; i < models.size(); ++i) {
            _items.at(i)->Load(models[i]);
        }
    }

    /// A tap on the background runs `closeCallback`.
    void SetClickActions(std::function<void()> closeCallback) {
        EventTriggerExtension::SetClickHandler(*_backgroundEventTrigger, this,
                                               std::move(closeCallback));
    }

    DailyRewardItemView& GetItem(int index) const { return *_items.at(std::size_t(index)); }

private:
    Engine::Handle<Engine::EventTrigger> _backgroundEventTrigger;
    std::vector<Engine::Handle<DailyRewardItemView>> _items;
};

}  // namespace Game

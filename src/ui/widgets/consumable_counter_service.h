/*
 * Declares the service that remembers consumable totals and the presenter that shows one type's
 * total in a view. The presenter knows the service through its interface, from which it takes both
 * the stored total at the start and the later updates.
 */
#pragma once

#include <map>
#include <optional>

#include "gameplay/consumables/consumables_events_channel.h"
#include "ui/counters/counter_pop.h"
#include "ui/framework/widget_service.h"
#include "ui/widgets/consumable_counter_view.h"

namespace Game {

// Empty because the view itself says which consumable it shows; the type fills the data slot of
// the widget templates.
struct ConsumableCounterData final : IWidgetData {};

class IConsumableCounterService
    : public IWidgetService<ConsumableCounterView, ConsumableCounterData> {
public:
    /// The latest total of that type, if the wallet has told of one.
    virtual std::optional<ConsumableUpdateData> TryGetLastData(ConsumableType type) const = 0;

    // Carries updates for all types, so listeners have to filter by type.
    Engine::Signal<ConsumableUpdateData> OnDataUpdated;
};

class ConsumableCounterPresenter final
    : public WidgetPresenter<ConsumableCounterView, ConsumableCounterData> {
public:
    ConsumableCounterPresenter(ConsumableCounterView& view, IConsumableCounterService& service)
        : WidgetPresenter(view), _service(service) {}

    void Initialize() override;

private:
    void ValueChangedCallback(const ConsumableUpdateData& data);

    // A reference, so the service has to outlive its presenters.
    IConsumableCounterService& _service;
    CounterPop _pop;
};

/// Must exist before the wallet is initialised, or it misses the opening totals.
class ConsumableCounterService final
    : public WidgetService<IConsumableCounterService, ConsumableCounterPresenter>,
      public Engine::Owner {
public:
    // Subscribes at once, which is why the time of construction matters.
    explicit ConsumableCounterService(ConsumablesEventsChannel& eventsChannel);

    std::optional<ConsumableUpdateData> TryGetLastData(ConsumableType type) const override;

private:
    std::shared_ptr<ConsumableCounterPresenter> CreatePresenter(
        ConsumableCounterView& view) override;
    void ValueChangedCallback(const ConsumableUpdateData& data);

    // Holds one entry per type, and a newer update overwrites the older. A type is absent until
    // its first update.
    std::map<ConsumableType, ConsumableUpdateData> _dataMap;
};

}  // namespace Game

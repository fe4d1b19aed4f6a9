/*
 * Keeps the latest total of each consumable type and shows it in counter views. The service stores
 * every update from the events channel and passes it on; each presenter picks out its view's type
 * and sets the text, with a pop if the update asks for one. A view created late starts from the
 * stored total.
 */
#include "ui/widgets/consumable_counter_service.h"

namespace Game {

void ConsumableCounterPresenter::Initialize() {
    _service.OnDataUpdated.Subscribe(this, &ConsumableCounterPresenter::ValueChangedCallback);
    // The pooled view may have been left in the middle of a pop that was killed.
    View().ValueTextTransform().SetLocalScale(Vec3::One);
    // The stored total appears without a pop, even if its update asked for one. If nothing is
    // stored yet, the view's text stays as it is.
    if (const auto last = _service.TryGetLastData(View().GetConsumableType())) {
        View().SetValue(Engine::ToText(last->Count));
    }
}

void ConsumableCounterPresenter::ValueChangedCallback(const ConsumableUpdateData& data) {
    // All presenters listen to one signal, so updates for other types arrive here too.
    if (data.Type != View().GetConsumableType()) {
        return;
    }
    View().SetValue(Engine::ToText(data.Count));
    if (data.Animate) {
        _pop.Play(View().ValueTextTransform());
    }
}

ConsumableCounterService::ConsumableCounterService(ConsumablesEventsChannel& eventsChannel) {
    eventsChannel.ValueChanged.Subscribe(this, &ConsumableCounterService::ValueChangedCallback);
}

std::optional<ConsumableUpdateData> ConsumableCounterService::TryGetLastData(
    ConsumableType type) const {
    const auto found = _dataMap.find(type);
    // Returns a copy, and a lookup of an unknown type adds no entry to the map.
    return found == _dataMap.end() ? std::nullopt : std::optional(found->second);
}

std::shared_ptr<ConsumableCounterPresenter> ConsumableCounterService::CreatePresenter(
    ConsumableCounterView& view) {
    return std::make_shared<ConsumableCounterPresenter>(view, *this);
}

void ConsumableCounterService::ValueChangedCallback(const ConsumableUpdateData& data) {
    // Stored before the signal goes out, so a listener that calls TryGetLastData gets the new
    // total.
    _dataMap.insert_or_assign(data.Type, data);
    OnDataUpdated(data);
}

}  // namespace Game

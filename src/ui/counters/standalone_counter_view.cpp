/*
 * Subscribes to the consumables channel and writes the count into a text when an update is for the
 * counter's own type.
 */
#include "ui/counters/standalone_counter_view.h"

namespace Game::Standalone {

void ConsumableCounterView::Describe(Engine::Fields& fields) {
    fields("type", _type);
    fields.Required("valueText", _valueText);
}

void ConsumableCounterView::Construct(ConsumablesEventsChannel& eventsChannel) {
    eventsChannel.ValueChanged.Subscribe(this, &ConsumableCounterView::ValueChangedCallback);
}

void ConsumableCounterView::ValueChangedCallback(const ConsumableUpdateData& data) {
    if (data.Type != _type) {
        return;
    }
    _valueText->SetText(Engine::ToText(data.Count));
    // The text already shows the new count by now; the pop is only an extra.
    if (data.Animate) {
        _pop.Play(_valueText->GetTransform());
    }
}

}  // namespace Game::Standalone

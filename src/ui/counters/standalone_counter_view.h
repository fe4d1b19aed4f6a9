#pragma once

#include "engine/canvas/text/text.h"
#include "gameplay/consumables/consumables_events_channel.h"
#include "ui/counters/counter_pop.h"

namespace Game::Standalone {

/// A counter of coins or keys that needs no screen to register it. In content it is named
/// "StandaloneCounterView".
class ConsumableCounterView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(ConsumablesEventsChannel& eventsChannel);

private:
    void ValueChangedCallback(const ConsumableUpdateData& data);

    ConsumableType _type = ConsumableType::Coins;
    Engine::Handle<Engine::Text> _valueText;
    CounterPop _pop;
};

}  // namespace Game::Standalone

#pragma once

#include "engine/core/signal.h"
#include "gameplay/consumables/consumable_update_data.h"

namespace Game {

/// How gains reach the wallet, and totals the counters.
class ConsumablesEventsChannel {
public:
    Engine::ReactiveCommand<const ConsumableUpdateData&> Picked;        ///< A gain to credit.
    Engine::ReactiveCommand<const ConsumableUpdateData&> ValueChanged;  ///< A new total.
};

}  // namespace Game

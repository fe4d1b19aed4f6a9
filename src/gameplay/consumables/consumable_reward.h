/*
 * Announces a gain of one key, marked as coming from an ad, and leaves the crediting to whoever
 * listens to `Picked`.
 */
#pragma once

#include "gameplay/consumables/consumables_events_channel.h"

namespace Game {

/// Grants consumables for a watched ad.
class ConsumableReward {
public:
    explicit ConsumableReward(ConsumablesEventsChannel& channel) : _channel(channel) {}

    void GetAdditionalKey() {
        // `Index` stays `NoIndex`, as this key is none of those lying in the level.
        _channel.Picked.Execute({.Type = ConsumableType::Key, .Count = 1, .FromAds = true});
    }

private:
    // Held by reference, so the channel must outlive this object.
    ConsumablesEventsChannel& _channel;
};

}  // namespace Game

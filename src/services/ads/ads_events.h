#pragma once

#include "engine/core/signal.h"

namespace Game {

class IAdsEvents {
public:
    virtual ~IAdsEvents() = default;

    /// Whether a rewarded ad can be shown now. The ad buttons follow it; only `AdsEvents` sets it.
    Engine::ReactiveProperty<bool> RewardedAdIsAvailability;
};

class AdsEvents final : public IAdsEvents {
public:
    void SetAvailable(bool value) { RewardedAdIsAvailability.Set(value); }
};

}  // namespace Game

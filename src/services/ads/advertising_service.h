#pragma once

#include <functional>
#include <string>

#include "engine/core/container.h"
#include "engine/core/type.h"

namespace Game {

/// Shows full-screen ads. No callback ever runs inside the call that was given it, and each runs
/// whatever has become of its caller: capture a handle to anything that may die meanwhile.
class IAdvertisingService : public Engine::IInitializable {
public:
    using RewardCallback = std::function<void(bool hasReward)>;
    using CloseCallback = std::function<void()>;

    virtual bool IsRewardedAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;

    /// True promises exactly one later call of `callback`; false, that there will be none.
    virtual bool TryShowRewarded(RewardCallback callback, const std::string& placement) = 0;
    /// True promises one call of `closeCallback`, when the ad closes or fails to display.
    virtual bool TryShowInterstitial(const std::string& placement, int level,
                                     CloseCallback closeCallback) = 0;

    /// While ads are off, rewards are granted without one and no interstitial is shown.
    virtual void ToggleAllAdsEnabled(bool isEnabled) = 0;
    /// Interstitials are off while any source says so.
    virtual void SetInterstitialAdsEnabled(Engine::Type source, bool isEnabled) = 0;
};

}  // namespace Game

/*
 * Declares an ad service that needs no mediation and no Initialize: the constructor already starts
 * the availability announcement, and the switches have no effect.
 */
#pragma once

#include <string>

#include "engine/core/task.h"
#include "services/ads/ads_events.h"
#include "services/ads/advertising_service.h"

namespace Game {

/// For a build without ads: every reward is granted, and nothing is ever shown.
class EmptyAdvertisingService final : public IAdvertisingService, public Engine::Owner {
public:
    explicit EmptyAdvertisingService(AdsEvents& adsEvents);

    void Initialize() override {}
    bool IsRewardedAvailable() const override { return true; }
    bool IsInterstitialAvailable() const override { return true; }
    bool TryShowRewarded(RewardCallback callback, const std::string&) override;
    // The close callback is dropped uncalled, so a caller must carry on from the false result.
    bool TryShowInterstitial(const std::string&, int, CloseCallback) override { return false; }
    void ToggleAllAdsEnabled(bool) override {}
    void SetInterstitialAdsEnabled(Engine::Type, bool) override {}

private:
    Engine::Task AnnounceAvailability();
    Engine::Task Reward(RewardCallback callback);

    // Used again about a second after construction, so it must outlive the constructor call.
    AdsEvents& _adsEvents;
};

}  // namespace Game

/*
 * Declares the service that callers use for both kinds of ads. Availability checks and show calls
 * go straight to the two modules, which hold the state of loading and showing; the service itself
 * keeps only references to its settings and the mediation.
 */
#pragma once

#include <string>

#include "services/ads/advertising_service.h"
#include "services/ads/interstitial_applovin_ad_module.h"
#include "services/ads/rewarded_applovin_ad_module.h"

namespace Game {

/// Rewarded ads and interstitials from the mediation service. None is ready before that is.
class ApplovinAdvertisingService final : public IAdvertisingService, public Engine::Owner {
public:
    ApplovinAdvertisingService(const AdvertisingSettings& settings,
                               Pelta::Analytics::IAnalyticsService& analyticsService,
                               AdsEvents& adsEvents,
                               const ILevelProgressionHolder& levelProgressionHolder,
                               IAdMediation& mediation);

    void Initialize() override;
    void SetTestMode() { _mediation.SetVerboseLogging(true); }

    // True as well while rewarded ads are switched off, since TryShowRewarded then grants the
    // reward by itself.
    bool IsRewardedAvailable() const override { return _rewardedAdModule.IsAvailable(); }
    bool IsInterstitialAvailable() const override { return _interstitialAdModule.IsAvailable(); }
    bool TryShowRewarded(RewardCallback callback, const std::string& placement) override;
    bool TryShowInterstitial(const std::string& placement, int level,
                             CloseCallback closeCallback) override;
    void ToggleAllAdsEnabled(bool isEnabled) override;
    void SetInterstitialAdsEnabled(Engine::Type source, bool isEnabled) override;

private:
    void HandleSdkInitialization();

    // Read again in Initialize, so the settings object must outlive the constructor call.
    const AdvertisingSettings& _settings;
    IAdMediation& _mediation;
    // Declared before the rewarded module, whose callback uses it: members are destroyed in
    // reverse order, so it outlives that callback.
    InterstitialApplovinAdModule _interstitialAdModule;
    RewardedApplovinAdModule _rewardedAdModule;
};

}  // namespace Game

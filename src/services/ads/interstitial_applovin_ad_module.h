/*
 * Declares the module for one interstitial ad unit: TryShow opens an ad, and the two handlers
 * close the request and load the next.
 */
#pragma once

#include <string>

#include "providers/ads/ad_mediation.h"
#include "services/ads/ad_module.h"
#include "services/ads/ad_reporter.h"

namespace Game {

/// Keeps one interstitial loaded. Its cool-down first runs from the moment it is initialised.
class InterstitialApplovinAdModule final : public InterstitialAdModule {
public:
    InterstitialApplovinAdModule(IFullScreenAds& ads, std::string adUnitId,
                                 InterstitialSettings settings, AdReporter reporter);

    // Being switched off makes it unavailable even with an ad loaded, unlike the rewarded module.
    bool IsAvailable() const override { return IsEnabled() && _ads.IsReady(_adUintId); }
    void Initialize() override;
    void Load() override { _ads.Load(_adUintId); }
    bool TryShow(const std::string& placement, int level,
                 IAdvertisingService::CloseCallback closeCallback) override;

private:
    void DisplayFailedHandler();
    void HiddenHandler();

    IFullScreenAds& _ads;
    std::string _adUintId;
    AdReporter _reporter;
    // Kept from TryShow until the ad is hidden, when the report needs it.
    std::string _placement;
};

}  // namespace Game

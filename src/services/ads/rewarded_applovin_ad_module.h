#pragma once

#include <functional>
#include <set>
#include <string>

#include "providers/ads/ad_mediation.h"
#include "services/ads/ad_module.h"
#include "services/ads/ad_reporter.h"
#include "services/ads/ads_events.h"

namespace Game {

/// Keeps one rewarded ad loaded, and answers each request that it accepts exactly once.
class RewardedApplovinAdModule final : public RewardedAdModule {
public:
    RewardedApplovinAdModule(IFullScreenAds& ads, std::string adUnitId, AdReporter reporter,
                             AdsEvents& adsEvents, std::function<void()> succeedWatchCallback);

    /// Always, while the module is off: the reward then comes without an ad.
    bool IsAvailable() const override { return !IsEnabled() || _ads.IsReady(_adUintId); }
    void Initialize() override;
    void Load() override { _ads.Load(_adUintId); }
    bool TryShow(IAdvertisingService::RewardCallback callback,
                 const std::string& placement) override;

private:
    void ReportAvailability();
    Engine::Task RewardWithoutAd(IAdvertisingService::RewardCallback callback);
    void UpdateAdsEvent() { _adsEvents.SetAvailable(IsAvailable()); }

    void LoadedHandler();
    void LoadFailedHandler();
    void DisplayFailedHandler();
    void HiddenHandler();
    void RewardReceivedHandler();
    void RevenuePaidHandler(const AdInfo& adInfo);

    IFullScreenAds& _ads;
    std::string _adUintId;
    AdReporter _reporter;
    AdsEvents& _adsEvents;
    std::function<void()> _succeedWatchCallback;
    std::set<std::string> _unavailablePlacements;  ///< Already reported as such.
    bool _isLaunched = false;
    bool _hasReward = false;
};

}  // namespace Game

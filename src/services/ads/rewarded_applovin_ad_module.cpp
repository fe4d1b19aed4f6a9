/*
 * Drives one rewarded ad from load to answer. TryShow stores the callback and placement and raises
 * _isLaunched, which blocks further requests until a handler lowers it; the mediation's events
 * then report the outcome, answer the callback and load the next ad. Loading, failing and closing
 * also publish the availability through AdsEvents. With the module switched off, the reward is
 * granted after a short delay and no show is launched.
 */
#include "services/ads/rewarded_applovin_ad_module.h"

#include "engine/core/log.h"

namespace Game {
namespace {

constexpr float RewardWithoutAdDelay = 0.05f;  ///< Real seconds.

}  // namespace

RewardedApplovinAdModule::RewardedApplovinAdModule(IFullScreenAds& ads, std::string adUnitId,
                                                   AdReporter reporter, AdsEvents& adsEvents,
                                                   std::function<void()> succeedWatchCallback)
    : _ads(ads),
      _adUintId(std::move(adUnitId)),
      _reporter(reporter),
      _adsEvents(adsEvents),
      _succeedWatchCallback(std::move(succeedWatchCallback)) {}

void RewardedApplovinAdModule::Initialize() {
    _ads.OnLoaded.Subscribe(this, &RewardedApplovinAdModule::LoadedHandler);
    _ads.OnLoadFailed.Subscribe(this, &RewardedApplovinAdModule::LoadFailedHandler);
    _ads.OnDisplayFailed.Subscribe(this, &RewardedApplovinAdModule::DisplayFailedHandler);
    _ads.OnClicked.Subscribe(this, [this] { _isClicked = true; });
    _ads.OnHidden.Subscribe(this, &RewardedApplovinAdModule::HiddenHandler);
    _ads.OnRewardReceived.Subscribe(this, &RewardedApplovinAdModule::RewardReceivedHandler);
    _ads.OnRevenuePaid.Subscribe(this, &RewardedApplovinAdModule::RevenuePaidHandler);
    Load();
}

bool RewardedApplovinAdModule::TryShow(IAdvertisingService::RewardCallback callback,
                                       const std::string& placement) {
    // Refused without a report, and before _placement changes, which the running show still needs
    // for its own reports.
    if (_isLaunched) {
        return false;
    }
    _placement = placement;
    ReportAvailability();
    if (!IsAvailable()) {
        return false;
    }

    _reporter.Started(_placement);
    if (!IsEnabled()) {
        RewardWithoutAd(std::move(callback));
        return true;
    }
    // The state is set before Show, so a handler that runs during that call finds the values of
    // this show.
    _hasReward = false;
    _isLaunched = true;
    _isClicked = false;
    _callback = std::move(callback);
    _ads.Show(_adUintId);
    return true;
}

// Reports a missing ad once per placement until a request finds one. Three requests for "shop"
// without an ad give one report; after a successful check, which clears the set for every
// placement, the next miss for "shop" is reported again.
void RewardedApplovinAdModule::ReportAvailability() {
    if (IsAvailable()) {
        _unavailablePlacements.clear();
        _reporter.Requested(_placement, true);
    } else if (_unavailablePlacements.insert(_placement).second) {
        _reporter.Requested(_placement, false);
    }
}

Engine::Task RewardedApplovinAdModule::RewardWithoutAd(
    IAdvertisingService::RewardCallback callback) {
    // Counted in real time, so the reward also arrives while the game is paused.
    co_await Engine::UnscaledDelay(RewardWithoutAdDelay);
    if (callback) {
        callback(true);
    }
}

void RewardedApplovinAdModule::LoadedHandler() {
    _isLaunched = false;
    UpdateAdsEvent();
    ResetLoadRetries();
}

void RewardedApplovinAdModule::LoadFailedHandler() {
    _isLaunched = false;
    UpdateAdsEvent();
    TryInvokeCallback(false);
    LoadWithDelay();
}

void RewardedApplovinAdModule::DisplayFailedHandler() {
    _isLaunched = false;
    Load();
    UpdateAdsEvent();
    TryInvokeCallback(false);
}

void RewardedApplovinAdModule::HiddenHandler() {
    Engine::Log::Info("RewardedAdDismissedEvent");
    _isLaunched = false;
    if (!_hasReward) {
        _reporter.Canceled(_placement);
    }
    // Matters only to a request that got no reward, because RewardReceivedHandler has already
    // answered the others.
    TryInvokeCallback(false);
    Load();
    UpdateAdsEvent();
}

void RewardedApplovinAdModule::RewardReceivedHandler() {
    Engine::Log::Info("Reward");
    _reporter.Watched(_placement, _isClicked);
    _hasReward = true;
    _isLaunched = false;
    // Runs before the reward callback, so the interstitial cool-down has restarted by the time the
    // caller reacts.
    if (_succeedWatchCallback) {
        _succeedWatchCallback();
    }
    TryInvokeCallback(true);
}

void RewardedApplovinAdModule::RevenuePaidHandler(const AdInfo& adInfo) {
    _isLaunched = false;
    _reporter.RevenuePaid(adInfo);
}

}  // namespace Game

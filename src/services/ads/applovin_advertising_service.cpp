/*
 * Puts one interface over two ad modules, one for interstitials and one for rewarded ads, which
 * share a single mediation object. Initialize configures and starts the mediation; the modules
 * subscribe and load only when it reports back through HandleSdkInitialization. Show requests and
 * switches are passed on to the module concerned. The modules meet in one place: a watched
 * rewarded ad restarts the interstitial cool-down.
 */
#include "services/ads/applovin_advertising_service.h"

namespace Game {
namespace {

/// The source under which all ads are switched, which no caller can name.
struct AllAds {};

}  // namespace

// The lambda captures this and runs long after construction, so the service must stay at its
// address while the rewarded module can call it.
ApplovinAdvertisingService::ApplovinAdvertisingService(
    const AdvertisingSettings& settings, Pelta::Analytics::IAnalyticsService& analyticsService,
    AdsEvents& adsEvents, const ILevelProgressionHolder& levelProgressionHolder,
    IAdMediation& mediation)
    : _settings(settings),
      _mediation(mediation),
      _interstitialAdModule(
          mediation.Interstitial(), settings.Keys().interstitial, settings.interstitialSettings,
          AdReporter(AdType::Interstitial, analyticsService, levelProgressionHolder)),
      _rewardedAdModule(mediation.Rewarded(), settings.Keys().rewarded,
                        AdReporter(AdType::Rewarded, analyticsService, levelProgressionHolder),
                        adsEvents, [this] { _interstitialAdModule.ResetLastShowTime(); }) {}

void ApplovinAdvertisingService::Initialize() {
    // Subscribed before Start, so that a mediation which reports at once is still heard.
    _mediation.OnInitialized.Subscribe(this, &ApplovinAdvertisingService::HandleSdkInitialization);
    _mediation.SetAccountKey(_settings.sdkKey);
    _mediation.Start({_settings.Keys().interstitial, _settings.Keys().rewarded});
    _mediation.SetAgeRestrictedUser(false);
    _mediation.SetCreativeDebuggerEnabled(false);
    _mediation.SetVerboseLogging(true);
}

bool ApplovinAdvertisingService::TryShowRewarded(RewardCallback callback,
                                                 const std::string& placement) {
    return _rewardedAdModule.TryShow(std::move(callback), placement);
}

bool ApplovinAdvertisingService::TryShowInterstitial(const std::string& placement, int level,
                                                     CloseCallback closeCallback) {
    return _interstitialAdModule.TryShow(placement, level, std::move(closeCallback));
}

// Switching off has opposite effects: the rewarded module then grants rewards without an ad, while
// the interstitial module refuses to show.
void ApplovinAdvertisingService::ToggleAllAdsEnabled(bool isEnabled) {
    _rewardedAdModule.ToggleIsEnabled(Engine::Type::Of<AllAds>(), isEnabled);
    _interstitialAdModule.ToggleIsEnabled(Engine::Type::Of<AllAds>(), isEnabled);
}

void ApplovinAdvertisingService::SetInterstitialAdsEnabled(Engine::Type source, bool isEnabled) {
    _interstitialAdModule.ToggleIsEnabled(source, isEnabled);
}

void ApplovinAdvertisingService::HandleSdkInitialization() {
    _rewardedAdModule.Initialize();
    _interstitialAdModule.Initialize();
}

}  // namespace Game

/*
 * Runs the cycle of loading, showing and loading again for one interstitial ad unit. TryShow
 * starts a show and stores its placement, click flag and close callback; the mediation's events
 * finish it and request the next ad. A failed load is retried with a delay, while a failed display
 * loads again at once.
 */
#include "services/ads/interstitial_applovin_ad_module.h"

namespace Game {

InterstitialApplovinAdModule::InterstitialApplovinAdModule(IFullScreenAds& ads,
                                                           std::string adUnitId,
                                                           InterstitialSettings settings,
                                                           AdReporter reporter)
    : InterstitialAdModule(settings),
      _ads(ads),
      _adUintId(std::move(adUnitId)),
      _reporter(reporter) {}

void InterstitialApplovinAdModule::Initialize() {
    // The handlers are in place before the first Load, so its result cannot be missed.
    _ads.OnLoaded.Subscribe(this, [this] { ResetLoadRetries(); });
    _ads.OnLoadFailed.Subscribe(this, [this] { LoadWithDelay(); });
    _ads.OnDisplayFailed.Subscribe(this, &InterstitialApplovinAdModule::DisplayFailedHandler);
    _ads.OnHidden.Subscribe(this, &InterstitialApplovinAdModule::HiddenHandler);
    _ads.OnRevenuePaid.Subscribe(this, [this](const AdInfo& ad) { _reporter.RevenuePaid(ad); });
    _ads.OnClicked.Subscribe(this, [this] { _isClicked = true; });
    Load();
    ResetLastShowTime();
}

bool InterstitialApplovinAdModule::TryShow(const std::string& placement, int level,
                                           IAdvertisingService::CloseCallback closeCallback) {
    // A request refused by cool-down or level leaves no trace in the reports; one that finds no ad
    // is reported as unavailable.
    if (!CanShowByTime() || !CanShowByLevel(level)) {
        return false;
    }
    _placement = placement;
    _reporter.Requested(_placement, IsAvailable());
    if (!IsAvailable()) {
        return false;
    }

    _isClicked = false;
    _closeCallback = std::move(closeCallback);
    _reporter.Started(_placement);
    _ads.Show(_adUintId);
    return true;
}

void InterstitialApplovinAdModule::DisplayFailedHandler() {
    TryInvokeCloseCallback();
    Load();
}

void InterstitialApplovinAdModule::HiddenHandler() {
    // The cool-down counts from closing, and it restarts before the callback, so that a show
    // requested inside the callback is already measured against it.
    ResetLastShowTime();
    TryInvokeCloseCallback();
    _reporter.Watched(_placement, _isClicked);
    Load();
}

}  // namespace Game

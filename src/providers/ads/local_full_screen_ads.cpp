/*
 * Plays the life of a full-screen ad, from load to close, as two coroutines that each wait a frame
 * before they answer. Load fills _loadedUnitId, Show empties it, and Display puts the view on
 * screen. A show that gets its view raises OnDisplayed, OnRevenuePaid, perhaps OnRewardReceived,
 * and last OnHidden.
 */
#include "providers/ads/local_full_screen_ads.h"

#include "engine/core/log.h"
#include "providers/ads/placeholder_ad_view.h"

namespace Game {

void LocalAdUnitSettings::Describe(Engine::Fields& fields) {
    fields("format", format);
    fields("networkName", networkName);
    fields("countryCode", countryCode);
    fields("revenue", revenue);
    fields("seconds", seconds);
    fields("isRewarded", isRewarded);
    fields("failure", failure);
    fields("ads", ads);
}

void LocalFullScreenAds::Load(const std::string& adUnitId) {
    LoadAd(adUnitId);
}

bool LocalFullScreenAds::IsReady(const std::string& adUnitId) const {
    // An empty optional equals no string, so nothing is ready before a load, not even an empty id.
    return _loadedUnitId == adUnitId;
}

void LocalFullScreenAds::Show(const std::string& adUnitId) {
    const bool isReady = IsReady(adUnitId);
    // Cleared at once, not in the coroutine, so a second Show in the same frame finds nothing
    // ready and ends in OnDisplayFailed.
    _loadedUnitId.reset();
    ShowAd(adUnitId, isReady);
}

std::string LocalFullScreenAds::Summary() const {
    return Engine::Format("{0}, {1} shown, ${2:F3} earned", _loadedUnitId ? "ready" : "not loaded",
                          _showCount, double(_showCount) * _settings.revenue);
}

// The id is taken by value because the caller's string may be gone when the coroutine resumes.
Engine::Task LocalFullScreenAds::LoadAd(std::string adUnitId) {
    co_await Engine::NextFrame();
    // Failure is read after the wait, so a SetFailure made in the meantime still counts.
    if (_settings.failure == AdFailure::Load || _settings.ads.empty()) {
        OnLoadFailed();
    } else {
        _loadedUnitId = std::move(adUnitId);
        OnLoaded();
    }
}

Engine::Task LocalFullScreenAds::ShowAd(std::string adUnitId, bool isReady) {
    co_await Engine::NextFrame();
    const Engine::Handle<PlaceholderAdView> view = isReady ? Display() : nullptr;
    if (!view) {
        OnDisplayFailed();
        co_return;
    }
    // Whatever a listener does, the ad has to go on to its close.
    Engine::Guarded(OnDisplayed);
    Engine::Guarded([&] {
        OnRevenuePaid({adUnitId, _settings.format, _settings.networkName, _settings.countryCode,
                       _settings.revenue});
    });

    // Also ends if the view is destroyed from elsewhere; then no reward is given, but OnHidden is
    // still raised.
    co_await Engine::WaitUntil([view] { return !view || view->IsOver(); });
    if (view) {
        view->GetObject().SetActive(false);
        view->GetObject().Destroy();
        if (_settings.isRewarded && view->IsWatchedToEnd()) {
            Engine::Guarded(OnRewardReceived);
        }
    }
    OnHidden();
}

Engine::Handle<PlaceholderAdView> LocalFullScreenAds::Display() {
    Engine::Handle<PlaceholderAdView> view;
    // Both kinds of ad share this check, so a rewarded ad cannot open over an interstitial.
    if (_settings.failure == AdFailure::Display || Engine::FindObjectOfType<PlaceholderAdView>()) {
        return view;
    }
    // Ads rotate by shows so far: with three ads and four shows made, 4 % 3 picks index 1. The
    // count rises only once a view exists, so a failed one is tried again next time.
    Engine::Guarded([&] { view = _settings.ads[_showCount % _settings.ads.size()].Instantiate(); });
    if (view) {
        ++_showCount;
        view->OnClicked.Subscribe(this, [this] { OnClicked(); });
        view->Play(_settings.seconds, _settings.isRewarded);
    }
    return view;
}

}  // namespace Game

/*
 * Holds the rules ad modules share: who may switch them off, how long to wait after a failed load,
 * and when a callback or an interstitial is due.
 */
#include "services/ads/ad_module.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Game {
namespace {

constexpr int MostRetryDoublings = 6;

}  // namespace

bool AdModule::IsEnabled() const {
    // With no entries this is true, so a module starts enabled.
    return std::ranges::all_of(_isEnabledSources, [](const auto& entry) { return entry.second; });
}

void AdModule::ToggleIsEnabled(Engine::Type source, bool isEnabled) {
    _isEnabledSources[source] = isEnabled;
}

float AdModule::LoadRetryDelay() const {
    return float(1 << std::min(_loadRetryAttempt, MostRetryDoublings));
}

Engine::Task AdModule::LoadWithDelay() {
    // Counted before the delay is computed, so the first wait is 2 seconds, then 4, 8 and so on.
    ++_loadRetryAttempt;
    co_await Engine::Delay(LoadRetryDelay(), _retry.Restart());
    Load();
}

// Both callbacks are guarded, so that a caller's error cannot keep the next ad from loading.

void RewardedAdModule::TryInvokeCallback(bool hasReward) {
    // Emptied before the call, so it runs once and may itself set a new one.
    if (const auto callback = std::exchange(_callback, {})) {
        Engine::Guarded([&] { callback(hasReward); });
    }
}

void InterstitialAdModule::TryInvokeCloseCallback() {
    if (const auto callback = std::exchange(_closeCallback, {})) {
        Engine::Guarded(callback);
    }
}

bool InterstitialAdModule::CanShowByTime() const {
    return Engine::Time::Now() - _lastShowTime > float(_settings.cooldown);
}

void InterstitialAdModule::ResetLastShowTime() {
    _lastShowTime = Engine::Time::Now();
}

}  // namespace Game

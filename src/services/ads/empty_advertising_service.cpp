/*
 * Replaces real ads with timers: availability is announced once after construction, and each
 * rewarded request is accepted and answered later with success.
 */
#include "services/ads/empty_advertising_service.h"

namespace Game {
namespace {

constexpr float AvailabilityDelay = 1.0f;  ///< Real seconds.
constexpr float RewardDelay = 0.1f;        ///< Game time.

}  // namespace

EmptyAdvertisingService::EmptyAdvertisingService(AdsEvents& adsEvents) : _adsEvents(adsEvents) {
    AnnounceAvailability();
}

bool EmptyAdvertisingService::TryShowRewarded(RewardCallback callback, const std::string&) {
    Reward(std::move(callback));
    return true;
}

Engine::Task EmptyAdvertisingService::AnnounceAvailability() {
    co_await Engine::UnscaledDelay(AvailabilityDelay);
    _adsEvents.SetAvailable(true);
}

// Takes the callback by value, because the caller's object may be gone when the delay ends. An
// empty one is skipped.
Engine::Task EmptyAdvertisingService::Reward(RewardCallback callback) {
    co_await Engine::Delay(RewardDelay);
    if (callback) {
        callback(true);
    }
}

}  // namespace Game

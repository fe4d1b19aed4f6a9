/*
 * Asks for a rewarded ad and passes its answer on to the hook for granting or for skipping.
 */
#include "flow/ad_rewards/ad_reward.h"

#include "services/ads/advertising_service.h"

namespace Game {

void AdReward::TryGetReward() {
    // The handle is empty if the reward has gone by then, so a late answer is dropped.
    const auto answer = [self = Engine::Handle<AdReward>(this)](bool isWatched) {
        if (self) {
            self->RewardResultHandler(isWatched);
        }
    };
    if (_advertisingService.TryShowRewarded(answer, Placement())) {
        StartShowVideoAction();
    }
}

void AdReward::RewardResultHandler(bool isWatched) {
    if (isWatched) {
        GetReward();
    } else {
        SkipReward();
    }
}

}  // namespace Game

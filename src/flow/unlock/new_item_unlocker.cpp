/*
 * Decides whether the skin step has anything to offer, and ends that step on either outcome of the
 * ad.
 */
#include "flow/unlock/new_item_unlocker.h"

#include "flow/ad_rewards/unlock_new_progression_item_reward.h"
#include "flow/unlock/unlock_item_controller.h"

namespace Game {

NewItemUnlocker::NewItemUnlocker(UnlockItemController& unlockItemController,
                                 UnlockNewProgressionItemReward& adReward,
                                 const IGameModProvider& modProvider)
    : _unlockItemController(unlockItemController), _modProvider(modProvider) {
    // Both signals lead to the same Exit. The subscriptions are collected so that Dispose can drop
    // them together.
    _subscriptions.Add(adReward.OnRewardGot.Subscribe(this, &NewItemUnlocker::Exit));
    _subscriptions.Add(adReward.OnAdsSkipped.Subscribe(this, &NewItemUnlocker::Exit));
}

bool NewItemUnlocker::CanEnter(bool levelJustPassed) {
    // Setup comes first because HasItems looks only at the category it selects.
    _unlockItemController.Setup(_modProvider.Mode());
    return _unlockItemController.HasItems(levelJustPassed);
}

}  // namespace Game

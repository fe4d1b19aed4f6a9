/*
 * Unlocks the skin before raising OnRewardGot, so listeners are told only afterwards.
 */
#include "flow/ad_rewards/unlock_new_progression_item_reward.h"

#include "flow/unlock/unlock_item_controller.h"

namespace Game {

void UnlockNewProgressionItemReward::GetReward() {
    _itemController.UnlockSkin();
    AdReward::GetReward();
}

}  // namespace Game

/*
 * A rewarded ad whose payout is left to a controller, while the base class does the asking and
 * answering.
 */
#pragma once

#include "flow/ad_rewards/ad_reward.h"

namespace Game {

class UnlockItemController;

/// The skin that the player's wins have made available.
class UnlockNewProgressionItemReward final : public AdReward {
public:
    UnlockNewProgressionItemReward(IAdvertisingService& advertisingService,
                                   UnlockItemController& itemController)
        : AdReward(advertisingService), _itemController(itemController) {}

private:
    std::string Placement() const override { return Placements::UNLOCK_VICTORY_SKIN; }
    void GetReward() override;

    // Held by reference and not owned, so it has to outlive the reward.
    UnlockItemController& _itemController;
};

}  // namespace Game

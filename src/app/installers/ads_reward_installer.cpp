/*
 * Registers four ad rewards by their concrete classes, so whoever needs one asks for that class
 * and not for a shared interface. None is marked Eager, so these bindings alone don't ask for a
 * reward to be made up front.
 */
#include "app/installers/ads_reward_installer.h"

#include "flow/ad_rewards/game_over_rewards.h"
#include "flow/ad_rewards/unlock_new_progression_item_reward.h"
#include "flow/ad_rewards/victory_multiplier_reward.h"
#include "flow/audio/audio_controller.h"
#include "flow/currency/currency_reward_sender.h"
#include "flow/currency/currency_sender_animation_config.h"
#include "flow/levels/levels_manager.h"
#include "flow/states/game_state_machine.h"
#include "flow/unlock/unlock_item_controller.h"
#include "flow/wallet/player_data_storage.h"
#include "services/ads/advertising_service.h"

namespace Game {

void AdsRewardInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<VictoryMultiplierReward>();
    container.Bind<TimeIsUpContinueGameplayReward>();
    container.Bind<GameOverGetKeyReward>();
    container.Bind<UnlockNewProgressionItemReward>();
}

}  // namespace Game

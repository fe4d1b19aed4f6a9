/*
 * Pays the reward, then enters the next state through a delayed call that belongs to the reward
 * object, so the reward has to stay alive until the call fires.
 */
#include "flow/ad_rewards/game_over_rewards.h"

#include "engine/core/tween.h"
#include "flow/levels/levels_manager.h"
#include "flow/states/continue_gameplay_state.h"
#include "flow/states/game_state_machine.h"
#include "flow/states/lobby_state.h"
#include "flow/wallet/player_data_storage.h"

namespace Game {

void GameOverGetKeyReward::GetReward() {
    _wallet.AddConsumable({.Type = ConsumableType::Key,
                           .Count = 1,
                           .FromAds = true,
                           .Placement = ConsumablePickPlacement::ResultScreen},
                          true);
    Engine::DelayedCall(*this, DELAY_TO_NEXT_STATE, [this] { _stateMachine.Enter<LobbyState>(); });
}

void TimeIsUpContinueGameplayReward::GetReward() {
    _levelsManager.IncrementContinueCount();
    Engine::DelayedCall(*this, DELAY_TO_NEXT_STATE,
                        [this] { _stateMachine.Enter<ContinueGameplayState>(); });
    // Raises OnRewardGot at once, so listeners hear of the reward before the state changes.
    AdReward::GetReward();
}

}  // namespace Game

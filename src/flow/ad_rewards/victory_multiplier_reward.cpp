/*
 * Pays out after the ad in step with a coin animation: GetReward starts the flight, CreditCoins
 * passes the reported coins to the wallet, and FlightFinishedHandler ends the sound and raises
 * OnRewardGot a moment later. SetAnimationPoints and SetGetRewardFunc have to be called before the
 * ad is answered.
 */
#include "flow/ad_rewards/victory_multiplier_reward.h"

#include "engine/core/tween.h"
#include "flow/audio/audio_controller.h"
#include "flow/currency/currency_reward_points.h"
#include "flow/currency/currency_reward_sender.h"
#include "flow/currency/currency_sender_animation_config.h"
#include "flow/wallet/player_data_storage.h"

namespace Game {
namespace {

constexpr float DelayAfterFlight = 0.1f;
constexpr float DelayAfterSkip = 0.01f;

}  // namespace

VictoryMultiplierReward::VictoryMultiplierReward(
    IAdvertisingService& advertisingService, PlayerDataStorage& wallet,
    ConsumablesEventsChannel& channel, CurrencyRewardSender& rewardSender,
    Engine::Named<CurrencySenderAnimationConfig, "coinsAnimationConfig"> animationConfig,
    AudioController& audioController)
    : AdReward(advertisingService),
      _wallet(wallet),
      _channel(channel),
      _rewardSender(rewardSender),
      _animationConfig(*animationConfig),
      _audioController(audioController) {}

void VictoryMultiplierReward::SetAnimationPoints(CurrencyRewardPoints& points) {
    _rewardPoints = points;
}

void VictoryMultiplierReward::GetReward() {
    if (_isDisposed) {
        return;
    }
    _rewardSender.SetConfig(_animationConfig);
    _rewardSender.SetAnimationPoints(*_rewardPoints);
    // Asked once, so that the flight and the promise below use the same sum.
    const int reward = _getRewardFunc();
    _rewardSender.CreateItems(reward);
    _audioController.PlayCoinsGet(true);
    _rewardSender.SendCurrency([this](int coins) { CreditCoins(coins); },
                               [this] { FlightFinishedHandler(); });

    _channel.Picked.Execute({.Type = ConsumableType::Key,
                             .Count = 1,
                             .FromAds = true,
                             .Placement = ConsumablePickPlacement::ResultScreen});
    // Promises the whole sum at once; the coins themselves are delivered through CreditCoins as
    // the sender reports them.
    _wallet.Promise(ConsumableType::Coins, reward);
}

void VictoryMultiplierReward::SkipReward() {
    // OnAdsSkipped follows 0.01 seconds after the ad's answer instead of inside it.
    Engine::DelayedCall(*this, DelayAfterSkip, [this] { AdReward::SkipReward(); });
}

void VictoryMultiplierReward::CreditCoins(int count) {
    _wallet.Deliver({.Type = ConsumableType::Coins,
                     .Count = count,
                     .Placement = ConsumablePickPlacement::ResultScreen});
}

void VictoryMultiplierReward::FlightFinishedHandler() {
    _audioController.PlayCoinsGet(false);
    // The base version raises OnRewardGot, so listeners hear of it 0.1 seconds after the flight
    // ends.
    Engine::DelayedCall(*this, DelayAfterFlight, [this] { AdReward::GetReward(); });
}

}  // namespace Game

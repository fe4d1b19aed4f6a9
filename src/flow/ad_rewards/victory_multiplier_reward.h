#pragma once

#include <functional>

#include "engine/core/container.h"
#include "flow/ad_rewards/ad_reward.h"

namespace Game {

class AudioController;
class ConsumablesEventsChannel;
class CurrencyRewardPoints;
class CurrencyRewardSender;
class CurrencySenderAnimationConfig;
class PlayerDataStorage;

/// The victory's coins, multiplied, and one key. `OnRewardGot` comes when the coins have arrived.
class VictoryMultiplierReward final : public AdReward {
public:
    VictoryMultiplierReward(
        IAdvertisingService& advertisingService, PlayerDataStorage& wallet,
        ConsumablesEventsChannel& channel, CurrencyRewardSender& rewardSender,
        Engine::Named<CurrencySenderAnimationConfig, "coinsAnimationConfig"> animationConfig,
        AudioController& audioController);

    /// Where the coins fly from, and to.
    void SetAnimationPoints(CurrencyRewardPoints& points);
    /// `func` gives the coins to pay. It is asked when the ad has been watched.
    void SetGetRewardFunc(std::function<int()> func) { _getRewardFunc = std::move(func); }
    /// An ad that ends after this grants nothing.
    void Dispose() { _isDisposed = true; }

private:
    std::string Placement() const override { return Placements::MULTIPLY_SOFT_CURRENSY; }
    void GetReward() override;
    void SkipReward() override;
    void CreditCoins(int count);
    void FlightFinishedHandler();

    PlayerDataStorage& _wallet;
    ConsumablesEventsChannel& _channel;
    CurrencyRewardSender& _rewardSender;
    CurrencySenderAnimationConfig& _animationConfig;
    AudioController& _audioController;

    Engine::Handle<CurrencyRewardPoints> _rewardPoints;
    std::function<int()> _getRewardFunc;
    bool _isDisposed = false;
};

}  // namespace Game

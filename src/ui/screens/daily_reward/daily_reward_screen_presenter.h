/*
 * Declares the dialog that pairs the week's data with its view and owns the flights it starts. The
 * handler picks coins or keys, and each sending method takes a new sender from CreateSender. The
 * senders stay in the presenter, so a flight does not depend on the dialog being open.
 */
#pragma once

#include <memory>
#include <vector>

#include "flow/audio/audio_controller.h"
#include "flow/currency/currency_reward_container.h"
#include "flow/currency/currency_reward_sender.h"
#include "flow/daily_rewards/daily_rewards.h"
#include "flow/wallet/player_data_storage.h"
#include "ui/framework/screen_factory.h"
#include "ui/screens/daily_reward/daily_reward_screen_data.h"
#include "ui/screens/daily_reward/daily_reward_screen_view.h"
#include "ui/widgets/consumable_counter_service.h"

namespace Game {

/// Shows the week and pays its coins and keys by a flight, which goes on when the dialog closes. A
/// flight that is cut short still pays in full.
class DailyRewardScreenPresenter final
    : public DialogScreenPresenter<DailyRewardScreenData, DailyRewardScreenView> {
public:
    // The two configs have the same type, so a name tells them apart. The constructor keeps
    // references to what they wrap, not copies.
    DailyRewardScreenPresenter(
        const ScreenContext& context, DailyRewards& dailyRewards, PlayerDataStorage& wallet,
        CurrencyRewardContainer& rewardContainer,
        Engine::Named<CurrencySenderAnimationConfig, "dailyRewardsAnimationConfig"> coinsConfig,
        Engine::Named<CurrencySenderAnimationConfig, "dailyKeyRewardsAnimationConfig"> keysConfig,
        AudioController& audioController, IConsumableCounterService& counterService);

private:
    void OpenInternal() override;
    void CloseInternal() override;
    void FeedbackRequestedHandler(const DailyRewardInfo& info, int day);
    void SendCoins(int reward, int day);
    void SendKeys(int reward, int day);
    // Returns a sender that is set up but not yet filled or started; the caller runs CreateItems
    // and then SendCurrency. The presenter keeps ownership.
    CurrencyRewardSender& CreateSender(const CurrencySenderAnimationConfig& config, int day,
                                       Engine::Transform& target);

    // Everything held by reference belongs to others and must outlive the presenter.
    DailyRewards& _dailyRewards;
    PlayerDataStorage& _wallet;
    CurrencyRewardContainer& _rewardContainer;
    const CurrencySenderAnimationConfig& _currencySenderAnimationConfig;
    const CurrencySenderAnimationConfig& _currencyKeySenderAnimationConfig;
    AudioController& _audioController;
    IConsumableCounterService& _counterService;
    std::vector<std::unique_ptr<CurrencyRewardSender>> _senders;  ///< Flights may overlap.
};

using DailyRewardScreenFactory =
    ScreenPresenterFactory<DailyRewardScreenData, DailyRewardScreenPresenter,
                           DailyRewardScreenView>;

}  // namespace Game

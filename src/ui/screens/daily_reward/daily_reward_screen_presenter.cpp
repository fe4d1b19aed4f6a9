/*
 * Fills the calendar dialog from the models it was opened with, and turns a requested coin or key
 * reward into icons that fly from the day's cell to a counter. Opening subscribes to the reward
 * requests and registers the counters; closing takes the counters back and leaves the flights in
 * _senders alone. The wallet is promised the whole reward before a flight starts, and the landing
 * icons then pay it out.
 */
#include "ui/screens/daily_reward/daily_reward_screen_presenter.h"

#include <algorithm>

#include "flow/daily_rewards/game_reward_command.h"

namespace Game {
namespace {

// Coins fly in equal shares, and in one more icon for the remainder.
constexpr int CoinsPerShare = 10;
constexpr int FewestShares = 5;
constexpr int MostShares = 9;

}  // namespace

DailyRewardScreenPresenter::DailyRewardScreenPresenter(
    const ScreenContext& context, DailyRewards& dailyRewards, PlayerDataStorage& wallet,
    CurrencyRewardContainer& rewardContainer,
    Engine::Named<CurrencySenderAnimationConfig, "dailyRewardsAnimationConfig"> coinsConfig,
    Engine::Named<CurrencySenderAnimationConfig, "dailyKeyRewardsAnimationConfig"> keysConfig,
    AudioController& audioController, IConsumableCounterService& counterService)
    : DialogScreenPresenter(context),
      _dailyRewards(dailyRewards),
      _wallet(wallet),
      _rewardContainer(rewardContainer),
      _currencySenderAnimationConfig(*coinsConfig),
      _currencyKeySenderAnimationConfig(*keysConfig),
      _audioController(audioController),
      _counterService(counterService) {}

void DailyRewardScreenPresenter::OpenInternal() {
    DialogScreenPresenter::OpenInternal();
    WhileOpen(_dailyRewards.OnFeedbackRequested.Subscribe(
        this, &DailyRewardScreenPresenter::FeedbackRequestedHandler));
    WhileOpen(View().BackgroundTrigger().OnClick.Subscribe(this, [this] { Close(); }));
    WhileOpen(View().CloseButton().OnClick.Subscribe(this, [this] { Close(); }));
    for (const auto& counter : View().CounterViews()) {
        _counterService.Register(*counter);
    }

    const std::vector<DailyRewardLoadModel>& models = PresenterData().RewardModels;
    const auto& cells = View().ItemViews();
    // Cells and models are paired by index. With 7 cells and 5 models, cells 5 and 6 are hidden,
    // so no cell shows a day without data.
    for (std::size_t day = 0; day < cells.size(); ++day) {
        cells[day]->GetObject().SetActive(day < models.size());
        if (day < models.size()) {
            cells[day]->Load(models[day]);
        }
    }
}

void DailyRewardScreenPresenter::CloseInternal() {
    DialogScreenPresenter::CloseInternal();
    for (const auto& counter : View().CounterViews()) {
        _counterService.Unregister(*counter);
    }
}

void DailyRewardScreenPresenter::FeedbackRequestedHandler(const DailyRewardInfo& info, int day) {
    // Text that does not parse as a number starts no flight, and neither does a type other than
    // coins or keys.
    const std::optional<int> reward = Engine::ParseInt(info.reward);
    if (reward && info.rewardType == DailyRewardType::Coins) {
        SendCoins(*reward, day);
    } else if (reward && info.rewardType == DailyRewardType::Keys) {
        SendKeys(*reward, day);
    }
}

// A flight that is cut short reports every icon, but not its end. So in both of these, what must
// happen in any case hangs on the last icon.

void DailyRewardScreenPresenter::SendCoins(int reward, int day) {
    // 73 coins give 7 shares, 30 give 3 and are raised to 5, 200 give 20 and are cut to 9.
    const int shares = std::clamp(reward / CoinsPerShare, FewestShares, MostShares);
    CurrencyRewardSender& sender =
        CreateSender(_currencySenderAnimationConfig, day, View().CoinsPoint());
    sender.CreateItems(reward, shares);
    _wallet.Promise(ConsumableType::Coins, reward);

    _audioController.PlayCoinsGet(true);
    // The count is held by pointer, so copies of the callback share it. For 7 shares it starts at
    // 8, one more for the remainder's icon.
    sender.SendCurrency([this, iconsLeft = std::make_shared<int>(shares + 1)](int share) {
        _wallet.Deliver(PlayerDataStorage::GetCoinsUpdateData(share));
        if (--*iconsLeft == 0) {
            _audioController.PlayCoinsGet(false);
        }
    });
}

void DailyRewardScreenPresenter::SendKeys(int reward, int day) {
    CurrencyRewardSender& sender =
        CreateSender(_currencyKeySenderAnimationConfig, day, View().KeysPoint());
    sender.CreateItems(reward, reward);
    _wallet.Promise(ConsumableType::Key, reward);

    _audioController.PlayCoinsGet(true);
    // Unlike coins, keys are paid in one go: for 3 keys the count starts at 4, and the command
    // runs at the fourth report.
    const auto iconLanded = [this, reward, iconsLeft = std::make_shared<int>(reward + 1)](int) {
        if (--*iconsLeft == 0) {
            KeyRewardCommand(_wallet, reward).Execute();
            _audioController.PlayCoinsGet(false);
        }
    };
    sender.SendCurrency(iconLanded, [this] { Close(); });
}

CurrencyRewardSender& DailyRewardScreenPresenter::CreateSender(
    const CurrencySenderAnimationConfig& config, int day, Engine::Transform& target) {
    // at() throws for a day without a cell, and does so before a sender exists or the wallet is
    // promised anything.
    Engine::Transform& start = View().ItemViews().at(std::size_t(day))->GetTransform();
    std::erase_if(_senders, [](const auto& sender) { return !sender->IsSending(); });

    // Each sender lives on the heap, so the returned reference stays good when the vector grows.
    CurrencyRewardSender& sender = *_senders.emplace_back(std::make_unique<CurrencyRewardSender>());
    _rewardContainer.SetAsLastSibling();
    sender.SetConfig(config);
    sender.SetAnimationPoints(start, target, _rewardContainer.RectTransform());
    return sender;
}

}  // namespace Game

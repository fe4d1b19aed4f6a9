/*
 * Runs the course of a result window: it locks the view, counts the coins task by task, and then
 * shows the footer and, later, the menu button. The menu button pays the counted coins and goes to
 * the lobby, while the reward button asks for an ad. Both ways out go through TakeWayOut, whose
 * flag keeps UnlockView from opening the window again. Derived windows extend the open, close and
 * ad handlers and call these versions from their own.
 */
#include "ui/screens/result/result_screen_presenter.h"

#include "flow/ad_rewards/ad_reward.h"
#include "flow/states/lobby_state.h"

namespace Game {
namespace {

// Seconds.
constexpr float DelayBeforeKey = 0.1f;
constexpr float DelayBeforeFooter = 0.1f;
constexpr float DelayBeforeMenuButton = 1.0f;
constexpr float DelayAfterPayout = 0.1f;

}  // namespace

void ResultScreenPresenter::OpenInternal() {
    ScreenPresenterBase::OpenInternal();
    const ResultScreenView& view = View();
    // The flag may still be set from an earlier opening, and would then keep UnlockView from ever
    // lifting the lock.
    _isWayOutTaken = false;
    view.CanvasGroup().SetInteractable(false);

    view.MenuButton().GetObject().SetActive(false);
    WhileOpen(view.MenuButton().OnClick.Subscribe(this, &ResultScreenPresenter::MenuButtonHandler));
    view.ResultRewardView().Initialize();
    view.RewardButton().Initialize();
    // The handler captures the reward and not the presenter; closing replaces it with an empty
    // one.
    view.RewardButton().SetClickHandler([&reward = _reward] { reward.TryGetReward(); });
    WhileOpen(_reward.OnAdsShown.Subscribe(this, &ResultScreenPresenter::AdsShownHandler));
    WhileOpen(_reward.OnAdsSkipped.Subscribe(this, &ResultScreenPresenter::AdsSkippedHandler));
    _services.counters.RegisterAll(view.ConsumableViews());
    _services.hapticClicks.RegisterAll(view.HapticClickViews());

    _coinsForTasks = 0;
    view.ResultRewardView().Load(Engine::ToText(_services.wallet.GameplayData().moneyCount));
    PlayResultSequence(ShowTasks());
    _services.gameplayTimer->Deactivate();
}

void ResultScreenPresenter::CloseInternal() {
    ScreenPresenterBase::CloseInternal();
    // Killed first, so that no later step of the sequence acts on a closed window.
    _resultSequence.Kill();
    // Payment effects are settled only when the player left by one of the two ways out.
    if (_isWayOutTaken) {
        _services.rewardSender.Settle();
        _services.audio.PlayCoinsGet(false);
    }

    const ResultScreenView& view = View();
    view.RewardButton().SetClickHandler({});
    _services.counters.UnregisterAll(view.ConsumableViews());
    _services.hapticClicks.UnregisterAll(view.HapticClickViews());
}

void ResultScreenPresenter::AdsShownHandler() {
    TakeWayOut();
}

void ResultScreenPresenter::AdsSkippedHandler() {
    // Cleared before UnlockView, which reads it.
    _isWayOutTaken = false;
    UnlockView();
}

int ResultScreenPresenter::GetCoinsForTasksValue() const {
    const int multiplier = _services.wallet.CoinsMultiplier();
    if (PresenterData().PlayerIsHunter) {
        return _services.rewardsData.KillCoinsRewardCount * multiplier;
    }
    const int tasks = _services.resultTracker.TotalTasksCount();
    // With 100 coins for 4 tasks and a multiplier of 2, one task is worth 100 / 4 * 2 = 50. A
    // match without tasks gives 0 and avoids a division by zero.
    return tasks == 0 ? 0 : _services.rewardsData.TotalCoinsRewardForTasks / tasks * multiplier;
}

void ResultScreenPresenter::UnlockView() {
    View().CanvasGroup().SetInteractable(!_isWayOutTaken);
}

void ResultScreenPresenter::ToLobby() {
    _services.stateMachine.Enter<LobbyState>();
}

TasksResultsView& ResultScreenPresenter::ShowTasks() {
    GameResultRewardView& rewards = View().ResultRewardView();
    if (PresenterData().PlayerIsHunter) {
        rewards.SwitchToHunterComponents(PresenterData().ResultData);
        return rewards.HunterTasksView();
    }
    rewards.SwitchToVictimComponents(PresenterData().ResultData);
    return rewards.VictimTasksView();
}

// Steps run in order: the tasks with their coins, the key if it was picked, the footer with the
// unlock, and last the menu button. The menu button therefore appears only after the count is
// complete.
void ResultScreenPresenter::PlayResultSequence(TasksResultsView& tasks) {
    tasks.Clear();
    Engine::Sequence sequence(*this);
    sequence.Append(
        tasks.UpdateView(_services.resultTracker.TasksCompleted(), [this] { AddCoins(); }));
    if (PresenterData().ResultData.RoleKeyInfo == LevelKeyInfo::Picked) {
        sequence.AppendInterval(DelayBeforeKey)
            .Append(View().ResultRewardView().UnlockLevelPassedKeyByAnimation());
    }
    sequence.AppendInterval(DelayBeforeFooter)
        .AppendCallback([this] {
            // The unlock goes through UnlockView, so a way out that is already taken keeps its
            // lock.
            View().Footer().SetActive(true);
            UnlockView();
        })
        .AppendInterval(DelayBeforeMenuButton)
        .AppendCallback([this] { View().MenuButton().GetObject().SetActive(true); });
    _resultSequence = sequence;
}

void ResultScreenPresenter::AddCoins() {
    // Adds the worth of one task per call: at 50 each, three calls show 50, 100 and 150.
    _coinsForTasks += GetCoinsForTasksValue();
    _services.audio.PlayOneShot(PresenterData().PlayerIsHunter ? AudioType::CountKills
                                                               : AudioType::CountTasks);
    View().ResultRewardView().UpdateCoinsCount(Engine::ToText(_coinsForTasks));
}

void ResultScreenPresenter::MenuButtonHandler() {
    TakeWayOut();
    // With nothing to pay there is no coin animation to wait for, so the lobby is entered at once.
    if (_coinsForTasks > 0) {
        PayCoins();
    } else {
        ToLobby();
    }
}

void ResultScreenPresenter::PayCoins() {
    _services.audio.PlayCoinsGet(true);
    CurrencyRewardSender& sender = _services.rewardSender;
    sender.SetConfig(*_services.animationConfig);
    sender.SetAnimationPoints(View().NoThanksCoinsAnimationPoints());
    sender.CreateItems(_coinsForTasks);
    // The whole sum is promised before the animation starts, and the wallet then receives it share
    // by share. For 150 coins sent as three shares of 50, Deliver runs three times.
    _services.wallet.Promise(ConsumableType::Coins, _coinsForTasks);
    sender.SendCurrency(
        [&wallet = _services.wallet](int share) {
            wallet.Deliver({.Type = ConsumableType::Coins,
                            .Count = share,
                            .Placement = ConsumablePickPlacement::ResultScreen});
        },
        [this] { LeaveAfterPayout(); });
}

Engine::Task ResultScreenPresenter::LeaveAfterPayout() {
    _services.audio.PlayCoinsGet(false);
    // The short wait ends with the window, so a window closed meanwhile does not go on to the
    // lobby from here.
    co_await Engine::UnscaledDelay(DelayAfterPayout, UntilClosed());
    ToLobby();
}

void ResultScreenPresenter::TakeWayOut() {
    _isWayOutTaken = true;
    View().CanvasGroup().SetInteractable(false);
}

}  // namespace Game

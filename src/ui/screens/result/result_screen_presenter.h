#pragma once

#include "engine/core/tween.h"
#include "flow/audio/audio_controller.h"
#include "flow/currency/currency_reward_sender.h"
#include "flow/rules/game_result_tracker.h"
#include "flow/states/game_state_machine.h"
#include "flow/unlock/new_item_unlocker.h"
#include "flow/unlock/unlock_item_controller.h"
#include "flow/wallet/game_rewards_data.h"
#include "flow/wallet/player_data_storage.h"
#include "foundation/utilities/injected.h"
#include "ui/framework/screen_presenter.h"
#include "ui/screens/result/result_screen_data.h"
#include "ui/screens/result/result_screen_view.h"
#include "ui/timers/countdown_timer.h"
#include "ui/widgets/consumable_counter_service.h"
#include "ui/widgets/haptic_click_service.h"

namespace Game {

class AdReward;

/// What every result window calls on.
struct ResultScreenServices {
    IGameStateMachine& stateMachine;
    CurrencyRewardSender& rewardSender;
    Engine::Named<CurrencySenderAnimationConfig, "noThanksCoinsAnimationConfig"> animationConfig;
    PlayerDataStorage& wallet;
    AudioController& audio;
    IConsumableCounterService& counters;
    GameResultTracker& resultTracker;
    GameRewardsData& rewardsData;
    IHapticClickService& hapticClicks;
    UnlockItemController& itemController;
    NewItemUnlocker& itemUnlocker;
    Engine::Named<CountdownTimer, "GameplayTimer"> gameplayTimer;
};

/// Counts out a match's coins, and has two ways out: the menu button, which pays them, and an offer
/// for an ad. The first that is taken locks the window until it closes, or until the ad is given
/// up.
class ResultScreenPresenter : public ScreenPresenterBase {
public:
    ScreenType GetScreenType() const final { return ScreenType::Window; }

protected:
    ResultScreenPresenter(const ScreenContext& context, Engine::Type dataType,
                          Engine::Type viewType, const ResultScreenServices& services,
                          AdReward& reward)
        : ScreenPresenterBase(context, dataType, viewType), _services(services), _reward(reward) {}

    void OpenInternal() override;
    void CloseInternal() override;
    virtual void AdsShownHandler();
    /// The window is open to the player again after this.
    virtual void AdsSkippedHandler();

    const ResultScreenData& PresenterData() const {
        return static_cast<const ResultScreenData&>(UntypedData());
    }
    ResultScreenView& View() const { return static_cast<ResultScreenView&>(UntypedView()); }

    /// The coins for one repair, or for one catch.
    int GetCoinsForTasksValue() const;
    /// Lifts a lock, unless a way out has been taken.
    void UnlockView();
    void ToLobby();

    ResultScreenServices _services;

private:
    TasksResultsView& ShowTasks();
    void PlayResultSequence(TasksResultsView& tasks);
    void AddCoins();
    void MenuButtonHandler();
    void PayCoins();
    Engine::Task LeaveAfterPayout();
    void TakeWayOut();

    AdReward& _reward;
    Engine::Tween _resultSequence;
    int _coinsForTasks = 0;  ///< Counted so far.
    bool _isWayOutTaken = false;
};

}  // namespace Game

/*
 * Declares the lobby's presenter and the factory that ties it to its data and view. Services come
 * in through the constructor and are kept as references, while what has already been shown or sent
 * is remembered in two flags. Opening sets everything up, and the private handlers then react to
 * the view and the services until closing.
 */
#pragma once

#include "flow/chapters/chapter_service.h"
#include "flow/daily_rewards/daily_rewards.h"
#include "flow/shop/store_service.h"
#include "flow/states/game_state_machine.h"
#include "services/analytics/analytics_service.h"
#include "ui/framework/screen_factory.h"
#include "ui/screens/lobby/lobby_screen_data.h"
#include "ui/screens/lobby/lobby_screen_view.h"
#include "ui/widgets/consumable_counter_service.h"
#include "ui/widgets/haptic_click_service.h"
#include "ui/widgets/play_button_widget_service.h"

namespace Game {

/// The window between matches: one chapter at a time, and the ways to the shop and the dialogs.
class LobbyScreenPresenter final : public WindowScreenPresenter<LobbyScreenData, LobbyScreenView> {
public:
    LobbyScreenPresenter(const ScreenContext& context, IStoreService& store,
                         IChapterService& chapters, DailyRewards& dailyRewards,
                         IConsumableCounterService& counters, IPlayButtonWidgetService& playButtons,
                         IHapticClickService& hapticClicks, IGameStateMachine& stateMachine,
                         IAnalyticsService& analytics);

private:
    void OpenInternal() override;
    void CloseInternal() override;

    void Subscribe();
    void RefreshChapter();
    void RefreshDailyRewardsButton();
    // Takes the carousel's index, both from the first selection and from OnIndexChanged.
    void SetupPlayButtons(int levelIndex);
    void TryShowDailyRewards();
    void SendMainScreenStep();
    void StoreClickHandler();
    void UnlockClickHandler();
    void NoKeysClickHandler();

    // None of the services is owned here; they have to outlive the presenter.
    IStoreService& _store;
    IChapterService& _chapters;
    DailyRewards& _dailyRewards;
    IConsumableCounterService& _counters;
    IPlayButtonWidgetService& _playButtons;
    IHapticClickService& _hapticClicks;
    IGameStateMachine& _stateMachine;
    IAnalyticsService& _analytics;
    // Neither flag is reset on closing, so both hold for the life of this presenter.
    bool _analyticsWasSended = false;
    bool _dailyRewardsWasShownToDay = false;
};

using LobbyScreenFactory =
    ScreenPresenterFactory<LobbyScreenData, LobbyScreenPresenter, LobbyScreenView>;

}  // namespace Game

/*
 * Runs the lobby while it is open: shows the current chapter, keeps the play buttons on the
 * selected level and leads on to the other windows. Opening fills the view and registers its
 * widgets before subscribing to clicks and service signals; closing unregisters the same widgets.
 * Chapter buttons only tell the chapter service to move, and the page is redrawn when that service
 * reports an update. Two flags outlast a single opening, so the analytics step and the unasked
 * daily rewards are not repeated each time.
 */
#include "ui/screens/lobby/lobby_screen_presenter.h"

#include "flow/states/initialize_state.h"
#include "services/analytics/events/technical_events.h"
#include "ui/screens/daily_reward/daily_reward_screen_data.h"
#include "ui/screens/new_chapter_unlocked/new_chapter_unlocked_screen_data.h"
#include "ui/screens/settings/settings_screen_data.h"
#include "ui/screens/shop/shop_screen_data.h"

namespace Game {

LobbyScreenPresenter::LobbyScreenPresenter(const ScreenContext& context, IStoreService& store,
                                           IChapterService& chapters, DailyRewards& dailyRewards,
                                           IConsumableCounterService& counters,
                                           IPlayButtonWidgetService& playButtons,
                                           IHapticClickService& hapticClicks,
                                           IGameStateMachine& stateMachine,
                                           IAnalyticsService& analytics)
    : WindowScreenPresenter(context),
      _store(store),
      _chapters(chapters),
      _dailyRewards(dailyRewards),
      _counters(counters),
      _playButtons(playButtons),
      _hapticClicks(hapticClicks),
      _stateMachine(stateMachine),
      _analytics(analytics) {}

// The order matters. The chapter is shown before Subscribe, so an index change raised by that
// first selection does not reach SetupPlayButtons; the explicit call further down covers it. That
// call also comes after RegisterAll, so the buttons are known to the widget service when they are
// set up.
void LobbyScreenPresenter::OpenInternal() {
    WindowScreenPresenter::OpenInternal();
    _chapters.SetChapterBackgroundMusic();
    RefreshChapter();
    _counters.RegisterAll(View().ConsumableCounters());
    _playButtons.RegisterAll(View().PlayButtons());
    _hapticClicks.RegisterAll(View().HapticClickViews());
    Subscribe();
    RefreshDailyRewardsButton();
    SendMainScreenStep();
    SetupPlayButtons(View().LevelsScroll().SelectedItemIndex());
    // Checked last, once the lobby is fully set up, because it may already request the next
    // window.
    if (!_dailyRewardsWasShownToDay) {
        TryShowDailyRewards();
    }
}

void LobbyScreenPresenter::CloseInternal() {
    WindowScreenPresenter::CloseInternal();
    _counters.UnregisterAll(View().ConsumableCounters());
    _playButtons.UnregisterAll(View().PlayButtons());
    _hapticClicks.UnregisterAll(View().HapticClickViews());
    // This handler is set directly rather than through WhileOpen and captures the presenter, so it
    // is cleared by hand.
    View().DailyRewardsButton().SetClickHandler({});
}

void LobbyScreenPresenter::Subscribe() {
    using Self = LobbyScreenPresenter;
    const LobbyScreenView& view = View();
    WhileOpen(
        view.NextChapterButton().OnClick.Subscribe(this, [this] { _chapters.NextChapter(); }));
    WhileOpen(
        view.PrevChapterButton().OnClick.Subscribe(this, [this] { _chapters.PreviousChapter(); }));
    WhileOpen(view.LockedPanel().NoKeysToUnlockButton().OnClick.Subscribe(
        this, &Self::NoKeysClickHandler));
    WhileOpen(view.LockedPanel().UnlockButton().OnClick.Subscribe(this, &Self::UnlockClickHandler));
    WhileOpen(view.StoreButton().OnClick.Subscribe(this, &Self::StoreClickHandler));
    WhileOpen(
        view.SettingsButton().OnClick.Subscribe(this, [this] { SetNext(SettingsScreenData()); }));
    WhileOpen(view.LevelsScroll().OnIndexChanged.Subscribe(this, &Self::SetupPlayButtons));
    WhileOpen(
        _dailyRewards.OnAvailabilityRefreshed.Subscribe(this, &Self::RefreshDailyRewardsButton));
    WhileOpen(_chapters.OnChapterUpdated.Subscribe(this, &Self::RefreshChapter));
    view.DailyRewardsButton().SetClickHandler([this] { TryShowDailyRewards(); });
}

void LobbyScreenPresenter::RefreshChapter() {
    const int index = _chapters.CurrentChapterIndex();
    // With 3 chapters, index 0 hides the previous button, and index 2 hides the next one because 2
    // + 1 is not below 3.
    View().PrevChapterButton().GetObject().SetActive(index > 0);
    View().NextChapterButton().GetObject().SetActive(index + 1 < _chapters.ChaptersCount());
    // The kind of chapter info held picks the ShowChapter overload, so a new kind does not compile
    // until the view can show it.
    std::visit([this](const auto& info) { View().ShowChapter(info); },
               _chapters.GetCurrentChapterInfo());
}

void LobbyScreenPresenter::RefreshDailyRewardsButton() {
    ButtonWithIndicator& button = View().DailyRewardsButton();
    button.ShowAvailabilityIndicator(_dailyRewards.HasReward());
    button.GetObject().SetActive(_dailyRewards.HasReward());
}

// Runs on opening and again at each index change of the carousel, so the buttons follow the
// selected level.
void LobbyScreenPresenter::SetupPlayButtons(int levelIndex) {
    for (const auto& button : View().PlayButtons()) {
        _playButtons.TrySetup(*button, PlayButtonWidgetData(levelIndex));
    }
}

// Shared by the opening and the rewards button. The flag is set only when a reward was there to
// show, so an opening without one leaves the next opening free to try; a showing by click counts
// too.
void LobbyScreenPresenter::TryShowDailyRewards() {
    if (_dailyRewards.HasReward()) {
        SetNext(DailyRewardScreenData(_dailyRewards.CreateItemsModels()));
        _dailyRewardsWasShownToDay = true;
    }
}

void LobbyScreenPresenter::SendMainScreenStep() {
    if (_analyticsWasSended) {
        return;
    }
    const InitializeState* state = _stateMachine.TryGetState<InitializeState>();
    if (!state) {
        throw std::runtime_error("State [InitializeState] not found!");
    }
    _analytics.SendEvent(MainScreenTechnicalAnalyticEvent(state->IsFirstLaunch()));
    // Set after the event has gone out, so a throw above leaves the step still to be sent.
    _analyticsWasSended = true;
}

void LobbyScreenPresenter::StoreClickHandler() {
    SetNext(ShopScreenData());
    _store.Load();
}

void LobbyScreenPresenter::UnlockClickHandler() {
    if (_chapters.TryUnlockNextChapter()) {
        SetNext(NewChapterUnlockedScreenData());
    }
}

void LobbyScreenPresenter::NoKeysClickHandler() {
    Lobby::AnimatedText& feedback = View().NoKeysFeedbackText();
    // Clicks are ignored while the message is still showing, so it is not restarted halfway.
    if (!feedback.GetObject().IsActiveInHierarchy()) {
        feedback.Show();
    }
}

}  // namespace Game

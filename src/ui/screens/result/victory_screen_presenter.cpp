/*
 * Adds the coin multiplier offer and the skin progress to the result window. Opening connects the
 * reward, shows the progress and exits the item unlocker, whose exit event starts the multiplier
 * bar. When an ad is shown, the bar stops and its multiplier fixes the sum that the reward later
 * reads.
 */
#include "ui/screens/result/victory_screen_presenter.h"

namespace Game {

VictoryScreenPresenter::VictoryScreenPresenter(const ScreenContext& context,
                                               Injected<ResultScreenServices> services,
                                               VictoryMultiplierReward& reward,
                                               ShopDataStorage& shopDataStorage)
    : ResultScreenPresenter(context, Engine::Type::Of<VictoryScreenData>(),
                            Engine::Type::Of<VictoryScreenView>(), services, reward),
      _multiplierReward(reward),
      _shopDataStorage(shopDataStorage) {}

void VictoryScreenPresenter::OpenInternal() {
    ResultScreenPresenter::OpenInternal();
    View().MultipliersView().Initialize();
    _multiplierReward.SetAnimationPoints(View().MultiplyCoinsAnimationPoints());
    // The reward gets a function and not a number, because the sum is unknown until an ad is
    // shown.
    _multiplierReward.SetGetRewardFunc([this] { return _offeredCoins; });
    WhileOpen(_multiplierReward.OnRewardGot.Subscribe(this, [this] { ToLobby(); }));
    WhileOpen(_services.itemUnlocker.OnExited.Subscribe(
        this, &VictoryScreenPresenter::ActivateMultiplierView));

    ShowSkinProgress();
    // Called last, so that the listener above is in place when the exit event starts the bar.
    _services.itemUnlocker.Exit();
}

void VictoryScreenPresenter::CloseInternal() {
    ResultScreenPresenter::CloseInternal();
    _offeredCoins = 0;
}

void VictoryScreenPresenter::AdsShownHandler() {
    ResultScreenPresenter::AdsShownHandler();
    CoinsMultipliersView& bar = View().MultipliersView();
    // Paused before it is read, so the sum matches what the player sees. With 150 coins and a
    // multiplier of 3, the offer is 450.
    bar.Pause();
    _offeredCoins = TotalCoins() * bar.GetMultiplier();
}

void VictoryScreenPresenter::AdsSkippedHandler() {
    ResultScreenPresenter::AdsSkippedHandler();
    View().MultipliersView().Resume();
}

void VictoryScreenPresenter::ShowSkinProgress() {
    GameResultRewardView& rewards = View().ResultRewardView();
    // Hidden first, so the early return below leaves no picture from an earlier opening.
    rewards.HideSkinView();
    if (!_services.itemUnlocker.CanEnter(PresenterData().LevelIsPassed)) {
        rewards.HideSkinContainer();
        return;
    }

    const UnlockItemController& controller = _services.itemController;
    UnlockItemPresentation presentation = controller.Presentation();
    // The fill is updated only for a level just passed; otherwise the presentation keeps the
    // amount it came with.
    if (PresenterData().LevelIsPassed) {
        presentation.currentFillAmount = controller.UpdateFillData().max;
    }
    rewards.LoadSkinWithProgression(presentation);
    if (_shopDataStorage.IsItemPurchased(controller.ItemName())) {
        rewards.SetClampedText(true);
    } else {
        // The progress text is dropped once the picture is full.
        rewards.SetProgressionTextActive(presentation.currentFillAmount < MAX_PERCENT);
    }
    rewards.ShowSkinView();
    rewards.ShowSkinContainer();
}

void VictoryScreenPresenter::ActivateMultiplierView() {
    View().MultipliersView().UpdateReward(TotalCoins());
    View().MultipliersView().Activate();
    // This can lift the lock while the coins are still being counted.
    UnlockView();
}

int VictoryScreenPresenter::TotalCoins() const {
    // Works from the completed tasks and not from the running count, so the sum is whole even if
    // the count is still going on.
    return GetCoinsForTasksValue() * _services.resultTracker.TasksCompletedCount();
}

}  // namespace Game

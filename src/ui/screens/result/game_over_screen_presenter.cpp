/*
 * Adds skin progress and a minimum ad lock to the result window. An ad that is shown starts the
 * hold, and an ad that is skipped waits for it to end before the base class unlocks the view.
 */
#include "ui/screens/result/game_over_screen_presenter.h"

namespace Game {
namespace {

constexpr float ShortestAdLock = 1.0f;  // Seconds, whatever the time scale.

}  // namespace

void GameOverScreenPresenter::OpenInternal() {
    ResultScreenPresenter::OpenInternal();
    ShowSkinProgress();
    // The footer stays hidden until the base class's sequence turns it on.
    View().Footer().SetActive(false);
}

void GameOverScreenPresenter::CloseInternal() {
    ResultScreenPresenter::CloseInternal();
    View().Footer().SetActive(true);
}

void GameOverScreenPresenter::AdsShownHandler() {
    ResultScreenPresenter::AdsShownHandler();
    View().RewardButton().Deactivate();
    HoldLock();
}

void GameOverScreenPresenter::AdsSkippedHandler() {
    UnlockAfterHold();
}

void GameOverScreenPresenter::ShowSkinProgress() {
    GameResultRewardView& rewards = View().ResultRewardView();
    if (!_services.itemUnlocker.CanEnter(false)) {
        rewards.HideSkinContainer();
        return;
    }
    UnlockItemController& controller = _services.itemController;
    controller.Load(false);
    UnlockItemPresentation presentation = controller.Presentation();
    // The end of the fill range is used at once, so the picture shows its final amount without an
    // animation.
    presentation.currentFillAmount = controller.UpdateFillData().max;
    rewards.LoadSkinWithProgression(presentation);
    rewards.ShowSkinContainer();
    rewards.ShowSkinView();
}

Engine::Task GameOverScreenPresenter::HoldLock() {
    _isLockHeld = true;
    co_await Engine::UnscaledDelay(ShortestAdLock, UntilClosed());
    _isLockHeld = false;
}

Engine::Task GameOverScreenPresenter::UnlockAfterHold() {
    // If the ad is skipped 0.3 seconds into the hold, the unlock waits about 0.7 more. Closing the
    // window ends the wait.
    co_await Engine::WaitUntil([this] { return !_isLockHeld; }, UntilClosed());
    ResultScreenPresenter::AdsSkippedHandler();
    if (AdsButton& button = View().RewardButton(); !button.IsLocked()) {
        button.Activate();
    }
}

}  // namespace Game

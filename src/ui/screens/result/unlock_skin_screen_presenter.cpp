/*
 * Shows the progress toward a skin and then passes on to the next window. Entering the unlocker
 * leads to a callback that fills the picture and chooses a path: a full picture brings the offer,
 * any other leaves after a delay. A claimed reward, a refusal and the unasked exit all end in
 * PlayAnimation, which sets the next window.
 */
#include "ui/screens/result/unlock_skin_screen_presenter.h"

#include <algorithm>

namespace Game {
namespace {

constexpr Engine::AnimatorId MoveTrigger = "Move";

// Seconds, whatever the time scale.
constexpr float DelayBeforeClaimButton = 0.75f;
constexpr float DelayBeforeNoThanksButton = 1.0f;
constexpr float DelayBeforeLeaving = 1.5f;

}  // namespace

void UnlockSkinScreenPresenter::OpenInternal() {
    WindowScreenPresenter::OpenInternal();
    const UnlockSkinScreenView& view = View();
    view.ClaimButton().Initialize();
    view.UnlockSkinView().SetClaimedText(false);
    view.ProgressionText().SetActive(true);
    view.Background().SetActive(true);
    // An earlier opening may have left the buttons visible.
    HideButtons();

    view.ClaimButton().SetClickHandler([&reward = _reward] { reward.TryGetReward(); });
    WhileOpen(
        view.NoThanksButton().OnClick.Subscribe(this, &UnlockSkinScreenPresenter::PlayAnimation));
    WhileOpen(_reward.OnRewardGot.Subscribe(this, &UnlockSkinScreenPresenter::RewardGotCallback));
    WhileOpen(_newItemUnlocker.OnEntered.Subscribe(
        this, &UnlockSkinScreenPresenter::ItemUnlockerEnteredCallback));
    // Comes after the subscriptions, so the entered event finds its listener even if it is raised
    // during this call.
    _newItemUnlocker.Enter();
}

void UnlockSkinScreenPresenter::CloseInternal() {
    WindowScreenPresenter::CloseInternal();
    View().ClaimButton().SetClickHandler({});
}

void UnlockSkinScreenPresenter::ItemUnlockerEnteredCallback() {
    const FloatRange fill = _itemController.UpdateFillData();
    View().UnlockSkinView().Load(_itemController.Presentation());
    View().UnlockSkinView().UpdateFillWithAnimation(fill);
    // Compared with a tolerance because the fill is a float. A fill from 0.5 to 0.75 leaves
    // unasked, while one from 0.75 to 1 makes the offer.
    if (Engine::Approximately(fill.max, 1.0f)) {
        // The task is kept so that PlayAnimation can cancel it.
        _offer = MakeOffer();
    } else {
        LeaveUnasked();
    }
}

void UnlockSkinScreenPresenter::RewardGotCallback() {
    View().UnlockSkinView().SetClaimedText(true);
    PlayAnimation();
}

Engine::Task UnlockSkinScreenPresenter::MakeOffer() {
    co_await Engine::UnscaledDelay(DelayBeforeClaimButton, UntilClosed());
    View().ProgressionText().SetActive(false);
    View().ClaimButton().GetObject().SetActive(true);
    // The delays add up: the claim button appears after 0.75 seconds and the refusal after 1.75.
    co_await Engine::UnscaledDelay(DelayBeforeNoThanksButton, UntilClosed());
    View().NoThanksButton().GetObject().SetActive(true);
}

Engine::Task UnlockSkinScreenPresenter::LeaveUnasked() {
    co_await Engine::UnscaledDelay(DelayBeforeLeaving, UntilClosed());
    _newItemUnlocker.Exit();
    PlayAnimation();
}

Engine::Task UnlockSkinScreenPresenter::PlayAnimation() {
    // A claim can come before the refusal button is due. Without the cancel, the pending offer
    // would show that button again after HideButtons.
    _offer.Cancel();
    View().Background().SetActive(false);
    HideButtons();
    Engine::Animator& animator = View().Animator();
    animator.SetTrigger(MoveTrigger);
    // A state of 2 seconds is waited on for 1.5; one of 0.3 gives 0 and not a negative delay.
    const float duration = std::max(animator.CurrentState().length - ANIMATION_OFFSET, 0.0f);
    co_await Engine::UnscaledDelay(duration, UntilClosed());
    SetNext(PresenterData().NextScreenData);
}

void UnlockSkinScreenPresenter::HideButtons() {
    View().ClaimButton().GetObject().SetActive(false);
    View().NoThanksButton().GetObject().SetActive(false);
}

}  // namespace Game

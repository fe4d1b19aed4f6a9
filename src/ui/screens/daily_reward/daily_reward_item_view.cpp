/*
 * Fills the tile of one day from a model and shows its state by turning everything off, then on
 * again what that state needs. A click on the claim button takes the reward, plays the claim
 * animation and removes the handler, so each load allows one claim.
 */
#include "ui/screens/daily_reward/daily_reward_item_view.h"

#include "engine/animation/animator.h"

namespace Game {

void DailyRewardItemView::Describe(Engine::Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("title", _title);
    fields.Required("rewardValue", _rewardValue);
    fields.Required("day", _day);
    fields.Required("claimButton", _claimButton);
    fields.Required("available", _available);
    fields.Required("notAvailable", _notAvailable);
    fields.Required("claimed", _claimed);
    fields.Required("previousDayClaimed", _previousDayClaimed);
    fields.Required("canvasGroup", _canvasGroup);
}

void DailyRewardItemView::Load(const DailyRewardLoadModel& model) {
    _icon->SetSprite(model.Info.icon);
    _rewardValue->SetText(model.Info.reward);
    _day->SetText(Engine::Format("Day {0}", model.Day));

    // Drops the handler of an earlier load, which would otherwise stay when the new model has
    // nothing to take.
    _claimButton->SetClickHandler({});
    if (model.TakeReward) {
        _claimButton->SetClickHandler([this, takeReward = model.TakeReward] {
            takeReward();
            ShowClaimedAnimation();
            // Comes last, since it replaces the handler that is running, along with the callback
            // it holds.
            _claimButton->SetClickHandler({});
        });
    }

    // Exactly one of the two labels shows: the title if there is one, otherwise the reward value.
    const bool hasTitle = !model.Info.title.empty();
    _rewardValue->GetObject().SetActive(!hasTitle);
    _title->GetObject().SetActive(hasTitle);
    SwitchState(model.State);
}

void DailyRewardItemView::SwitchState(DailyRewardState state) {
    // The cases below only turn things on, so whatever the previous state showed must go first.
    // This also locks the button, which only Available unlocks.
    ResetAll();
    switch (state) {
        case DailyRewardState::Available:
            _claimButton->Unlock();
            _available->SetActive(true);
            break;
        case DailyRewardState::NotAvailable:
            _notAvailable->SetActive(true);
            break;
        case DailyRewardState::Claimed:
            _previousDayClaimed->SetActive(true);
            _claimed->SetActive(true);
            _canvasGroup->SetEnabled(true);
            break;
        // Keeps the look of an available day and adds the claimed mark. The canvas group and the
        // previous day's mark stay off.
        case DailyRewardState::TodayClaimed:
            _available->SetActive(true);
            _claimed->SetActive(true);
            break;
    }
}

// Doesn't go through SwitchState. From Available it ends with the same parts on as TodayClaimed,
// but with the animation played.
void DailyRewardItemView::ShowClaimedAnimation() {
    _claimed->SetActive(true);
    _claimed->RequireComponent<Engine::Animator>().Play("Claim");
    _claimButton->Lock();
}

void DailyRewardItemView::ResetAll() {
    _canvasGroup->SetEnabled(false);
    _claimButton->Lock();
    _available->SetActive(false);
    _notAvailable->SetActive(false);
    _claimed->SetActive(false);
    _previousDayClaimed->SetActive(false);
}

}  // namespace Game

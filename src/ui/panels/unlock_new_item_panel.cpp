/*
 * Stages the offer of an item. `Load` puts texts, background and buttons back to the look of an
 * item in progress; `ShowClamButton` then shows the claim button at once and leaves the other to a
 * delayed call, kept in `_noThanksButtonTween` so that it can be cancelled.
 */
#include "ui/panels/unlock_new_item_panel.h"

namespace Game {
namespace {

constexpr float NoThanksDelay = 1.0f;  // Seconds, whatever the time scale.

}  // namespace

void UnlockNewItemPanel::Describe(Engine::Fields& fields) {
    Panel::Describe(fields);
    fields.Required("animator", _animator);
    fields.Required("claimButton", _claimButton);
    fields.Required("noThanksButton", _noThanksButton);
    fields.Required("unlockItemView", _unlockItemView);
    fields.Required("unlockedText", _unlockedText);
    fields.Required("progressionText", _progressionText);
    fields.Required("background", _background);
}

void UnlockNewItemPanel::Initialize() {
    Panel::Initialize();
    _claimButton->Initialize();
}

void UnlockNewItemPanel::Load(const UnlockItemPresentation& presentation) {
    _unlockItemView->Load(presentation);
    _progressionText->SetActive(true);
    // Undoes `ShowUnlockedText`, which may have been called for the item before.
    _unlockedText->SetActive(false);
    _background->SetActive(true);
    HideButtons();
}

void UnlockNewItemPanel::SetButtonsClickCallbacks(std::function<void()> noThanksCallback,
                                                  std::function<void()> claimCallback) {
    _noThanksButton->SetClickHandler(std::move(noThanksCallback));
    _claimButton->SetClickHandler(std::move(claimCallback));
}

// Only takes the progress text away; the unlocked text has its own method.
void UnlockNewItemPanel::ShowClamButton() {
    _progressionText->SetActive(false);
    _claimButton->GetObject().SetActive(true);
    _noThanksButtonTween = Engine::DelayedCall(
        *this, NoThanksDelay, [this] { _noThanksButton->GetObject().SetActive(true); });
}

// Does not cancel a delayed call that is still pending. A caller that hides the buttons within
// that second must also call `StopNoThanksTween`, or the declining button appears afterwards.
void UnlockNewItemPanel::HideButtons() {
    _claimButton->GetObject().SetActive(false);
    _noThanksButton->GetObject().SetActive(false);
}

}  // namespace Game

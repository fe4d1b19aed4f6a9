/*
 * Shows a skin's fill and percentage, and animates them from one value to another. Load sets the
 * pictures and the starting fill, then UpdateFillWithAnimation runs a task that moves the fill by
 * frame time. Both stop a running animation first, so a single task at a time writes to the fill.
 */
#include "flow/unlock/unlock_item_view.h"

#include "engine/core/time.h"

namespace Game {

void UnlockItemView::Describe(Engine::Fields& fields) {
    fields("delayBeforeAnimation", _delayBeforeAnimation);
    fields("animationDuration", _animationDuration);
    fields.Required("itemBackground", _itemBackground);
    fields.Required("itemFill", _itemFill);
    fields.Required("progressionText", _progressionText);
    fields.Required("claimedText", _claimedText);
    fields("audioSource", _audioSource);
}

void UnlockItemView::Load(const UnlockItemPresentation& presentation) {
    StopAnimation();  // It would go on filling the new picture with the old one's range.
    _itemFill->SetSprite(presentation.fill);
    _itemBackground->SetSprite(presentation.background);
    SetFill(presentation.currentFillAmount);
    SetClaimedText(false);
}

void UnlockItemView::UpdateFillWithAnimation(FloatRange updateFillData) {
    StopAnimation();
    _animation = AnimateFill(updateFillData);
}

// Drives both texts from one flag, so this call leaves exactly one of them switched on.
void UnlockItemView::SetClaimedText(bool isClaimed) {
    _claimedText->GetObject().SetActive(isClaimed);
    SetProgressionTextActive(!isClaimed);
}

void UnlockItemView::SetProgressionTextActive(bool isActive) {
    _progressionText->GetObject().SetActive(isActive);
}

std::string UnlockItemView::FormatPercentValue(float value) {
    return Engine::Format("{0}%", int(value * 100.0f));
}

Engine::Task UnlockItemView::AnimateFill(FloatRange range) {
    co_await Engine::Delay(_delayBeforeAnimation);
    if (_audioSource) {
        _audioSource->Play();
    }
    for (float t = 0.0f; t < 1.0f;) {
        // The step is the share of the duration that the frame took: at 0.5 seconds, a frame of
        // 0.125 adds 0.25, and four such frames finish the fill. A duration of zero or less
        // finishes in one step and avoids the division.
        t += _animationDuration > 0.0f ? Engine::Time::Delta() / _animationDuration : 1.0f;
        // The last step can overshoot 1, so the end value is written exactly instead of being
        // computed from t.
        SetFill(t < 1.0f ? range.Get(t) : range.max);
        co_await Engine::NextFrame();
    }
    if (_audioSource) {
        _audioSource->Stop();
    }
}

void UnlockItemView::StopAnimation() {
    _animation.Cancel();
    // A cancelled task never reaches its own Stop at the end, so the sound has to be stopped here.
    if (_audioSource) {
        _audioSource->Stop();
    }
}

void UnlockItemView::SetFill(float amount) {
    _itemFill->SetFillAmount(amount);
    _progressionText->SetText(FormatPercentValue(amount));
}

}  // namespace Game

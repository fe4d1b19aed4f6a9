#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/core/tween.h"
#include "flow/unlock/unlock_item_view.h"
#include "ui/controls/ads_button.h"
#include "ui/panels/panel.h"

namespace Game {

/// A skin that is being earned, with the offer to take it for an ad.
class UnlockNewItemPanel final : public Panel {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize() override;

    /// Shows the progress, without the buttons.
    void Load(const UnlockItemPresentation& presentation);
    void SetButtonsClickCallbacks(std::function<void()> noThanksCallback,
                                  std::function<void()> claimCallback);
    void UpdateFillAnimated(FloatRange range) { _unlockItemView->UpdateFillWithAnimation(range); }

    /// The button that declines follows a second later.
    void ShowClamButton();
    void StopNoThanksTween() { _noThanksButtonTween.Kill(); }
    void HideButtons();
    void HideBackground() { _background->SetActive(false); }
    void ShowUnlockedText() { _unlockedText->SetActive(true); }

    void MoveByAnimation() { _animator->SetTrigger("Move"); }
    void PlayHideAnimation() { _animator->Play("Hide"); }
    float CurrentAnimationDuration() const { return _animator->CurrentState().length; }

private:
    Engine::Handle<Engine::Animator> _animator;
    Engine::Handle<AdsButton> _claimButton;
    Engine::Handle<Button> _noThanksButton;
    Engine::Handle<UnlockItemView> _unlockItemView;
    Engine::Handle<Engine::SceneObject> _unlockedText;
    Engine::Handle<Engine::SceneObject> _progressionText;
    Engine::Handle<Engine::SceneObject> _background;

    Engine::Tween _noThanksButtonTween;
};

}  // namespace Game

#pragma once

#include "engine/animation/animator.h"
#include "foundation/actions/content_action.h"
#include "ui/hints/hand_gestures.h"

namespace Game {

/// Sets the parameters of a hand's animator.
class TutorialHandAnimator final : public Engine::Component, public IActionTarget {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("animator", _animator); }
    ActionTable Actions() override;

    void Click() { _animator->SetBool("Click", true); }
    void Reset() { _animator->SetBool("Click", false); }
    void Press() { _animator->SetTrigger("Press"); }
    /// One trigger takes the hand down and up again.
    void Release() { Press(); }

private:
    Engine::Handle<Engine::Animator> _animator;
};

/// A pointing hand that shows one gesture at a time. For a gesture that it lacks, it stands still.
class TutorialHand final : public Engine::Component, public IActionTarget {
public:
    void Describe(Engine::Fields& fields) override;
    ActionTable Actions() override;

    void ActivateLobbyTutorial() { ActivateAnimation(_lobbyDragAnimation); }
    void ActivateShopClick() { ActivateAnimation(_shopClickAnimation); }
    void ActivateShopBuyButtonClick() { ActivateAnimation(_shopBuyButtonClickAnimation); }
    void ActiveShopBackButton() { ActivateAnimation(_shopBackButtonClickAnimation); }
    void ActivateZoomButtonClick() { ActivateAnimation(_zoomButtonClickAnimation); }

    // Each of these three stops only its own gesture.
    void DeactivateLobbyTutorial() { Stop(_lobbyDragAnimation); }
    void DeactivateShopClick() { Stop(_shopClickAnimation); }
    void DeactivateZoomButtonClick() { Stop(_zoomButtonClickAnimation); }
    void DeactivateCurrentAnimation() { Stop(_currentAnimation); }

    void OnEnable() override { DeactivateCurrentAnimation(); }

private:
    using Gesture = Engine::Handle<TutorialHandGesture>;

    void ActivateAnimation(Gesture gesture);
    static void Stop(Gesture gesture);

    Engine::Handle<TutorialHandAnimator> _animator;
    Gesture _lobbyDragAnimation;
    Gesture _shopClickAnimation;
    Gesture _shopBuyButtonClickAnimation;
    Gesture _shopBackButtonClickAnimation;
    Gesture _zoomButtonClickAnimation;
    Gesture _currentAnimation;
};

}  // namespace Game

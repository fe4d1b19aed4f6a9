/*
 * Maps action names to the hand's methods and makes sure that starting one gesture ends the one
 * before. The activating methods go through `ActivateAnimation`, which records the gesture in
 * `_currentAnimation`; `DeactivateCurrentAnimation` relies on that record.
 */
#include "ui/hints/tutorial_hand.h"

namespace Game {

IActionTarget::ActionTable TutorialHandAnimator::Actions() {
    return {{"Click", [this] { Click(); }},
            {"Reset", [this] { Reset(); }},
            {"Press", [this] { Press(); }},
            {"Release", [this] { Release(); }}};
}

void TutorialHand::Describe(Engine::Fields& fields) {
    // None of these is required, so a gesture's handle may be empty and is tested before use.
    fields("animator", _animator);
    fields("lobbyDragAnimation", _lobbyDragAnimation);
    fields("shopClickAnimation", _shopClickAnimation);
    fields("shopBuyButtonClickAnimation", _shopBuyButtonClickAnimation);
    fields("shopBackButtonClickAnimation", _shopBackButtonClickAnimation);
    fields("zoomButtonClickAnimation", _zoomButtonClickAnimation);
}

IActionTarget::ActionTable TutorialHand::Actions() {
    return {{"ActivateLobbyTutorial", [this] { ActivateLobbyTutorial(); }},
            {"ActivateShopClick", [this] { ActivateShopClick(); }},
            {"ActivateShopBuyButtonClick", [this] { ActivateShopBuyButtonClick(); }},
            {"ActiveShopBackButton", [this] { ActiveShopBackButton(); }},
            {"ActivateZoomButtonClick", [this] { ActivateZoomButtonClick(); }},
            {"DeactivateLobbyTutorial", [this] { DeactivateLobbyTutorial(); }},
            {"DeactivateShopClick", [this] { DeactivateShopClick(); }},
            {"DeactivateZoomButtonClick", [this] { DeactivateZoomButtonClick(); }},
            {"DeactivateCurrentAnimation", [this] { DeactivateCurrentAnimation(); }}};
}

// The old gesture has to be stopped before `_currentAnimation` is overwritten, or nothing would
// remember which one to stop. An empty gesture still stops the old one.
void TutorialHand::ActivateAnimation(Gesture gesture) {
    DeactivateCurrentAnimation();
    _currentAnimation = gesture;
    if (gesture) {
        gesture->Activate();
    }
}

// Leaves `_currentAnimation` as it is, so a stopped gesture may be deactivated again by the next
// activation or by `OnEnable`.
void TutorialHand::Stop(Gesture gesture) {
    if (gesture) {
        gesture->Deactivate();
    }
}

}  // namespace Game

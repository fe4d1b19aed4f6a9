/*
 * Handles locking, the press cycle and the matching animations. A press counts from pointer down
 * until Release, which both pointer up and pointer exit call, and only pointer up goes on to run
 * the click handler. Construct must come before the first click, since the vibration uses the
 * stored service.
 */
#include "ui/controls/button.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas_group.h"

namespace Game {

void Button::Describe(Engine::Fields& fields) {
    fields("lockedAlpha", _lockedAlpha);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("animator", _animator);
}

void Button::Construct(IVibrationsService& vibrationsService) {
    _vibrationsService = &vibrationsService;
}

void Button::Lock() {
    _canvasGroup->SetBlocksRaycasts(false);
    _canvasGroup->SetAlpha(_lockedAlpha);
    Deactivate();
}

void Button::Unlock() {
    _canvasGroup->SetBlocksRaycasts(true);
    _canvasGroup->SetAlpha(1.0f);
    Activate();
}

// The canvas group's raycast flag is the only record of the lock, so anything else that changes it
// also changes this answer.
bool Button::IsLocked() const {
    return !_canvasGroup->BlocksRaycasts();
}

void Button::Activate() {
    _animator->Play(ButtonAnimatorHash::Idle);
}

void Button::Deactivate() {
    _animator->Play(ButtonAnimatorHash::Disabled);
}

void Button::OnEnable() {
    if (IsLocked()) {
        Deactivate();
    }
}

void Button::OnPointerDown(const Engine::PointerEvent&) {
    if (Engine::CanvasGroup::AllowsInteraction(GetObject())) {
        _animator->Play(ButtonAnimatorHash::Down);
        _state = ButtonState::Pressed;
    }
}

void Button::OnPointerUp(const Engine::PointerEvent&) {
    // A second finger may have locked the screen while this one was down.
    if (!Release() || !Engine::CanvasGroup::AllowsInteraction(GetObject())) {
        return;
    }
    if (const std::function<void()> clickAction = _clickAction) {  // It may replace itself.
        clickAction();
    }
    _vibrationsService->Vibrate(Engine::HapticPreset::LightImpact);
}

bool Button::Release() {
    // After a pointer exit the state is already Idle, so the pointer up that follows gets false
    // and does not click.
    if (std::exchange(_state, ButtonState::Idle) != ButtonState::Pressed) {
        return false;
    }
    _animator->Play(ButtonAnimatorHash::Up);
    return true;
}

void ButtonWithIndicator::Describe(Engine::Fields& fields) {
    Button::Describe(fields);
    fields.Required("availabilityIndicator", _availabilityIndicator);
}

void ButtonWithIndicator::ShowAvailabilityIndicator(bool isAvailable) {
    _availabilityIndicator->SetActive(isAvailable);
}

}  // namespace Game

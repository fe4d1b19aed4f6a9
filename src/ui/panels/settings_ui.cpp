/*
 * A click flips `_isActive`, which picks the animator state to play; the state playing at that
 * moment decides where the new one starts. `Initialize` must have fetched the animator before the
 * first click.
 */
#include "ui/panels/settings_ui.h"

namespace Game {
namespace {

constexpr Engine::AnimatorId OpenState = "OpenSettings";
constexpr Engine::AnimatorId CloseState = "CloseSettings";

}  // namespace

void SettingsUi::ButtonInfo::Describe(Engine::Fields& fields) {
    fields.Required("image", image);
    fields("on", On);
    fields("off", Off);
}

void SettingsUi::Describe(Engine::Fields& fields) {
    fields.Required("soundButtonInfo", _soundButtonInfo);
    fields.Required("vibrationButtonInfo", _vibrationButtonInfo);
}

void SettingsUi::SettingsClick() {
    _isActive = !_isActive;

    // With no slide to turn back, opening plays in full and closing jumps to its end.
    float start = _isActive ? 0.0f : 1.0f;
    const Engine::AnimatorStateInfo current = _animator->CurrentState();
    if (current.id == OpenState || current.id == CloseState) {
        // This is in seconds and serves as a fraction below, so the clips must last one second. A
        // click 0.3 into opening starts closing at 0.7; after a finished slide, 1.4 gives -0.4,
        // clamped to 0.
        const float played =
            current.normalizedTime * _animator->ClipLength(current.id).value_or(0.0f);
        start = Engine::Clamp01(1.0f - played);
    }
    _animator->Play(_isActive ? OpenState : CloseState, 0, start);
}

void SettingsUi::ToMenu() {
    _isActive = false;
    _soundButtonInfo.image->GetObject().SetActive(false);
    _vibrationButtonInfo.image->GetObject().SetActive(false);
}

}  // namespace Game

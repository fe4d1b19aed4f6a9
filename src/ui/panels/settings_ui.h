#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"

namespace Game {

/// Sound and vibration buttons that slide out and back. The animator on its object has the states
/// "OpenSettings" and "CloseSettings", each a second long.
class SettingsUi final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize() { _animator = GetObject().RequireComponent<Engine::Animator>(); }
    /// Opens or shuts it. In the middle of a slide, it turns back from where it is.
    void SettingsClick();
    void UpdateSound(bool active) { _soundButtonInfo.Show(active); }
    void UpdateTaptic(bool active) { _vibrationButtonInfo.Show(active); }
    /// Shut, with both buttons hidden.
    void ToMenu();
    /// It looks the same during a match, and its buttons are never locked.
    void ToGame() {}
    void ActivateButtons(bool /*activate*/) {}

private:
    struct ButtonInfo {
        Engine::Handle<Engine::Image> image;
        Engine::Asset<Engine::Sprite> On;
        Engine::Asset<Engine::Sprite> Off;

        void Describe(Engine::Fields& fields);
        void Show(bool isOn) const { image->SetSprite(isOn ? On : Off); }
    };

    ButtonInfo _soundButtonInfo;
    ButtonInfo _vibrationButtonInfo;

    Engine::Handle<Engine::Animator> _animator;
    bool _isActive = false;
};

}  // namespace Game

#pragma once

#include "engine/canvas/controls/plain_button.h"
#include "ui/framework/widget_view.h"

namespace Game {

/// A control that clicks, once its screen's view lists it under "soundClicks".
class SoundClickView : public WidgetView {
public:
    Engine::Signal<> OnClicked;
};

/// For a `PlainButton`: unless content names another, the one on its own object.
class ButtonSoundClickView final : public SoundClickView {
public:
    void Describe(Engine::Fields& fields) override { fields("button", _button); }
    /// Listens before any screen can, also while it has never been shown: a screen's own handler
    /// may close the screen, and that ends the sound.
    void Construct();

private:
    Engine::Handle<Engine::PlainButton> _button;
};

/// For any other element that takes touches. It is silent inside a group that is not interactable.
class PointerSoundClickView final : public SoundClickView,
                                    public Engine::IPointerDownHandler,
                                    public Engine::IPointerUpHandler,
                                    public Engine::IPointerExitHandler {
public:
    void OnPointerDown(const Engine::PointerEvent&) override;
    void OnPointerUp(const Engine::PointerEvent&) override;
    void OnPointerExit(const Engine::PointerEvent&) override { _isPressed = false; }

private:
    bool _isPressed = false;
};

}  // namespace Game

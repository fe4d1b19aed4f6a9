/*
 * Holds the controls of the settings dialog and hands them out as references. It contains no
 * logic: the presenter sets their values and attaches the handlers.
 */
#pragma once

#include "engine/canvas/controls/plain_button.h"
#include "ui/controls/simple_toggle.h"
#include "ui/framework/screen_view.h"
#include "ui/settings/input_fill_bar.h"

namespace Game {

/// The player's switches, and the ways to the consent windows.
class SettingsScreenView final : public ScreenView {
public:
    // All of the fields are required, as the accessors below dereference their handles without a
    // check. A new control needs an entry here as well as its handle.
    void Describe(Engine::Fields& fields) override {
        ScreenView::Describe(fields);
        fields.Required("closeButton", _closeButton);
        fields.Required("soundToggle", _soundToggle);
        fields.Required("vibrationToggle", _vibrationToggle);
        fields.Required("inputFillBar", _inputFillBar);
        fields.Required("showGdprButton", _showGdprButton);
        fields.Required("showCmpButton", _showCmpButton);
    }

    Engine::PlainButton& CloseButton() const { return *_closeButton; }
    SimpleToggle& SoundToggle() const { return *_soundToggle; }
    SimpleToggle& VibrationToggle() const { return *_vibrationToggle; }
    // The type is written with its namespace because this method has the same name and would hide
    // it inside the class.
    Game::InputFillBar& InputFillBar() const { return *_inputFillBar; }
    Engine::PlainButton& ShowGdprButton() const { return *_showGdprButton; }
    Engine::PlainButton& ShowCmpButton() const { return *_showCmpButton; }

private:
    Engine::Handle<Engine::PlainButton> _closeButton;
    Engine::Handle<SimpleToggle> _soundToggle;
    Engine::Handle<SimpleToggle> _vibrationToggle;
    Engine::Handle<Game::InputFillBar> _inputFillBar;
    Engine::Handle<Engine::PlainButton> _showGdprButton;
    Engine::Handle<Engine::PlainButton> _showCmpButton;
};

}  // namespace Game

/*
 * Pairs a button with the role that it starts, for a presenter to read; it handles no click
 * itself.
 */
#pragma once

#include "engine/canvas/controls/plain_button.h"
#include "gameplay/game_mode.h"
#include "ui/framework/widget_view.h"

namespace Game {

/// Starts the selected level in one role.
class PlayButtonView final : public WidgetView {
public:
    void Describe(Engine::Fields& fields) override {
        fields("role", _role);
        // Required, since `Button` dereferences it without a check.
        fields.Required("button", _button);
    }

    GameMode Role() const { return _role; }
    Engine::PlainButton& Button() const { return *_button; }

private:
    GameMode _role = GameMode::Victim;
    Engine::Handle<Engine::PlainButton> _button;
};

}  // namespace Game

/*
 * Gives the presenter the two buttons of the offline notice.
 */
#pragma once

#include "engine/canvas/controls/plain_button.h"
#include "ui/framework/screen_view.h"

namespace Game {

/// The notice that the internet cannot be reached.
class NoConnectionScreenView final : public ScreenView {
public:
    // The base view's fields are described first; both buttons are then required, since the
    // accessors dereference them without a check.
    void Describe(Engine::Fields& fields) override {
        ScreenView::Describe(fields);
        fields.Required("closeButton", _closeButton);
        fields.Required("tryAgainButton", _tryAgainButton);
    }

    Engine::PlainButton& CloseButton() const { return *_closeButton; }
    Engine::PlainButton& TryAgainButton() const { return *_tryAgainButton; }

private:
    Engine::Handle<Engine::PlainButton> _closeButton;
    Engine::Handle<Engine::PlainButton> _tryAgainButton;
};

}  // namespace Game

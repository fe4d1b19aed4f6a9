/*
 * Sends `OnClicked` with the view's own preset when its button is clicked.
 */
#include "ui/widgets/haptic_click_view.h"

namespace Game {

void HapticClickView::Describe(Engine::Fields& fields) {
    fields("type", _type);
    // Optional: `Construct` copes with an empty handle.
    fields("button", _button);
}

void HapticClickView::Construct() {
    Engine::PlainButton& button =
        _button ? *_button : GetObject().RequireComponent<Engine::PlainButton>();
    button.OnClick.Subscribe(this, [this] { OnClicked(_type); });
}

}  // namespace Game

#include "ui/widgets/sound_click_view.h"

#include <utility>

#include "engine/canvas/canvas_group.h"

namespace Game {

void ButtonSoundClickView::Construct() {
    Engine::PlainButton& button =
        _button ? *_button : GetObject().RequireComponent<Engine::PlainButton>();
    button.OnClick.Subscribe(this, [this] { OnClicked(); });
}

void PointerSoundClickView::OnPointerDown(const Engine::PointerEvent&) {
    _isPressed = Engine::CanvasGroup::AllowsInteraction(GetObject());
}

// On the release, not on the click that follows it: a `Button` may have closed the screen by then.
void PointerSoundClickView::OnPointerUp(const Engine::PointerEvent&) {
    if (std::exchange(_isPressed, false)) {
        OnClicked();
    }
}

}  // namespace Game

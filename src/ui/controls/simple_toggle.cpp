/*
 * Activates one of two objects and deactivates the other; a click runs the handler, if there is
 * one, and does not call SetState.
 */
#include "ui/controls/simple_toggle.h"

namespace Game {

void SimpleToggle::Describe(Engine::Fields& fields) {
    fields.Required("on", _on);
    fields.Required("off", _off);
}

void SimpleToggle::SetState(bool isOn) {
    _on->SetActive(isOn);
    _off->SetActive(!isOn);
}

void SimpleToggle::OnPointerClick(const Engine::PointerEvent&) {
    if (const std::function<void()> clickHandler = _clickHandler) {  // It may replace itself.
        clickHandler();
    }
}

}  // namespace Game

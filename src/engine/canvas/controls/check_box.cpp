/*
 * Keeps the state and the mark in step by taking clicks, `SetOn` and `Awake` all through
 * `SetOnWithoutNotify`.
 */
#include "engine/canvas/controls/check_box.h"

namespace Engine {

void CheckBox::Describe(Fields& fields) {
    Pressable::Describe(fields);
    fields.Required("mark", _mark);
    fields("isOn", _isOn);
}

void CheckBox::SetOn(bool isOn) {
    if (isOn != _isOn) {
        SetOnWithoutNotify(isOn);
        // The mark already shows the new state when subscribers run.
        OnValueChanged(isOn);
    }
}

void CheckBox::SetOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    _mark->SetActive(isOn);
}

}  // namespace Engine

#pragma once

#include "engine/canvas/controls/pressable.h"

namespace Engine {

/// On or off, shown by a mark that is active while it is on. A click switches it.
class CheckBox final : public Pressable {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    /// Raises `OnValueChanged` if that is a change.
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

    void Awake() override { SetOnWithoutNotify(_isOn); }

    Signal<bool> OnValueChanged;

private:
    void Clicked() override { SetOn(!_isOn); }

    Handle<SceneObject> _mark;
    bool _isOn = false;
};

}  // namespace Engine

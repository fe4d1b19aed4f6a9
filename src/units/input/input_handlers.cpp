/*
 * Passes the signals of `InputHandler` on to listeners: each callback stores the new value in
 * `_lastInput` and then raises every live listener with it. `Enable` and `Disable` just link and
 * unlink those signals, so the listener lists outlast both.
 */
#include "units/input/input_handlers.h"

#include "ui/settings/settings_controller.h"
#include "units/input/input_handler.h"

namespace Game {

void MoveInputHandler::Enable() {
    _input.OnDrag.Subscribe(this, [this](InputResult result) { Move(result.MovementDirection); });
    _input.OnUp.Subscribe(this, [this] { Move(Vec2::Zero); });
}

void MoveInputHandler::Disable() {
    _input.OnDrag.Unsubscribe(this);
    _input.OnUp.Unsubscribe(this);
}

void MoveInputHandler::Move(Vec2 direction) {
    _lastInput = direction;
    RiseListeners();
}

void RotateInputConfig::Describe(Engine::Fields& fields) {
    fields.Required("power", Power);
    fields.Required("sensitivityMin", SensitivityMin);
    fields.Required("sensitivityMax", SensitivityMax);
}

void RotateInputHandler::Enable() {
    _input.OnRotate.Subscribe(this, &RotateInputHandler::RotateCallback);
}

void RotateInputHandler::Disable() {
    // A listener that joins with `isRise` while this is disabled gets zero, not an old turn.
    _lastInput = Vec2::Zero;
    _input.OnRotate.Unsubscribe(this);
}

void RotateInputHandler::RotateCallback(Vec2 value) {
    const Vec2 sensitivity =
        Engine::Lerp(_rotateInputConfig.SensitivityMin, _rotateInputConfig.SensitivityMax,
                     _settingsController.Sensitivity());
    // On one axis, limits of 0.1 and 0.3 at a setting of 0.5 give 0.2; a drag of 10 with a power
    // of 2 then turns by 4.
    _lastInput = value * _rotateInputConfig.Power * sensitivity;
    RiseListeners();
}

}  // namespace Game

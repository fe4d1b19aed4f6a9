/*
 * Merges two movement sticks, the movement keys and a look area into signals that carry one shared
 * result. Presses and releases of the sticks arrive through subscriptions, while drags are polled
 * in each update: keys first, then the invisible stick, then the visible one. Each source
 * overwrites the movement axes of the one before, so the last to drag in a frame decides what the
 * result holds. Nothing is polled before `Install` or after `Uninstall`.
 */
#include "units/input/input_handler.h"

#include "engine/canvas/controls/joystick.h"
#include "engine/input/input.h"
#include "foundation/ticks/updater.h"
#include "units/input/rotation_input_view.h"

namespace Game {
namespace {

// A knob must be farther out than this to count as a drag: 0.01 itself sends nothing, 0.02 does.
constexpr float DEAD_ZONE = 0.01f;

// An empty handle, as after `Uninstall`, counts as not held.
bool IsHeld(const Engine::Handle<Engine::Joystick>& joystick) {
    return joystick && joystick->IsHeld();
}

}  // namespace

InputHandler::InputHandler(IUpdater& updater) {
    updater.OnUpdate.Subscribe(this, &InputHandler::Update);
}

void InputHandler::Install(Engine::Joystick& movementJoystick,
                           Engine::Joystick& movementInvisibleJoystick,
                           RotationInputView& rotationJoystick) {
    // The exchange sets the flag and returns its old value, so a second call leaves before it can
    // subscribe twice.
    if (std::exchange(_isInstalled, true)) {
        return;
    }
    _movementJoystick = movementJoystick;
    _movementInvisibleJoystick = movementInvisibleJoystick;
    _rotationJoystick = rotationJoystick;
    for (Engine::Joystick* stick : {&movementJoystick, &movementInvisibleJoystick}) {
        // `stick` is captured by value, so each subscription still reads its own stick after the
        // loop has ended.
        _subscriptions.Add(stick->OnDown.Subscribe(this, [this, stick] { Down(stick->Axes()); }));
        _subscriptions.Add(stick->OnUp.Subscribe(this, &InputHandler::UpUnlessHeld));
    }
    rotationJoystick.SetHandler(this);
}

void InputHandler::Uninstall() {
    if (!std::exchange(_isInstalled, false)) {
        return;
    }
    _subscriptions.Clear();
    if (_rotationJoystick) {
        _rotationJoystick->SetHandler(nullptr);
    }
    _movementJoystick = nullptr;
    _movementInvisibleJoystick = nullptr;
    _rotationJoystick = nullptr;
    _isKeyHeld = false;
    // Without this last release, listeners would keep the direction of the final drag. It comes
    // after the links are dropped, so they already find the handler uninstalled.
    if (_isDown) {
        Up();
    }
}

void InputHandler::Rotate(Vec2 inputAxis) {
    // Movement signals carry this value too, until the next look drag replaces it.
    _inputResult.RotationDirection = inputAxis;
    OnRotate(inputAxis);
}

void InputHandler::ActivateMovement() {
    if (_movementJoystick) {
        _movementJoystick->GetObject().SetActive(true);
        _movementJoystick->UpdatePositioning();
    }
}

void InputHandler::ActivateRotation() {
    if (_rotationJoystick) {
        _rotationJoystick->GetObject().SetActive(true);
    }
}

void InputHandler::DeactivateInput() {
    if (_movementJoystick) {
        _movementJoystick->GetObject().SetActive(false);  // Hiding it lets go of it.
    }
    if (_rotationJoystick) {
        _rotationJoystick->GetObject().SetActive(false);
    }
}

void InputHandler::Update() {
    if (_isInstalled) {
        PollKeyboard();
        PollJoystick(_movementInvisibleJoystick.Get());
        PollJoystick(_movementJoystick.Get());
    }
}

void InputHandler::PollJoystick(const Engine::Joystick* joystick) {
    if (joystick && joystick->IsActiveAndEnabled() && joystick->GetDistance() > DEAD_ZONE) {
        Drag(joystick->Axes());
    }
}

void InputHandler::PollKeyboard() {
    const Engine::Input& input = Engine::Input::Get();
    // Two keys at full give (1, 1), which becomes about (0.71, 0.71), so a diagonal is no stronger
    // than a straight move.
    const Vec2 axes =
        Vec2{input.Axis(Engine::InputAxis::Horizontal), input.Axis(Engine::InputAxis::Vertical)}
            .Normalized();
    // Comparing with the previous frame finds the edges: a new press sends `Down` and then `Drag`
    // in the same frame.
    const bool wasKeyHeld = std::exchange(_isKeyHeld, axes != Vec2::Zero);
    if (_isKeyHeld) {
        if (!wasKeyHeld) {
            Down(axes);
        }
        Drag(axes);
    } else if (wasKeyHeld) {
        UpUnlessHeld();
    }
}

void InputHandler::Down(Vec2 axes) {
    SetAxes(axes);
    // Set before the signal, so a listener that asks `IsDown` gets true.
    _isDown = true;
    OnDown(_inputResult);
}

void InputHandler::Drag(Vec2 axes) {
    SetAxes(axes);
    OnDrag(_inputResult);
}

void InputHandler::UpUnlessHeld() {
    // Letting go of one source while another is held sends no release; the last one to go does.
    if (!_isKeyHeld && !IsHeld(_movementJoystick) && !IsHeld(_movementInvisibleJoystick)) {
        Up();
    }
}

void InputHandler::Up() {
    // Zeroed first, so `OnUp` carries no movement.
    SetAxes(Vec2::Zero);
    _isDown = false;
    OnUp(_inputResult);
}

void InputHandler::SetAxes(Vec2 axes) {
    _inputResult.MovementDirection = axes;
    // Axes of (1, 1) have a length of 1.41 and report a distance of 1, while the direction itself
    // is left unclamped.
    _inputResult.JoystickDistance = Engine::Clamp01(axes.Length());
}

}  // namespace Game

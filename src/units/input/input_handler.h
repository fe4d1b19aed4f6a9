#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace Engine {
class Joystick;
}

namespace Game {

class IUpdater;
class RotationInputView;

struct InputResult {
    Vec2 MovementDirection;         ///< The stick's axes.
    Vec2 RotationDirection;         ///< The last drag of the look area, in pixels.
    float JoystickDistance = 0.0f;  ///< The knob's distance from the centre, 0 to 1.
};

/// The one place where the player's raw input enters: the sticks and the look area of the HUD, and
/// the movement keys, which act as one more stick.
class InputHandler final : public Engine::Owner {
public:
    explicit InputHandler(IUpdater& updater);

    /// Does nothing if it is installed already.
    void Install(Engine::Joystick& movementJoystick, Engine::Joystick& movementInvisibleJoystick,
                 RotationInputView& rotationJoystick);
    /// Lets go of a stick that is held.
    void Uninstall();
    void Rotate(Vec2 inputAxis);

    // These show and hide the controls, while it is installed.
    void ActivateMovement();
    void ActivateRotation();
    void DeactivateInput();

    /// A stick or a movement key is held.
    bool IsDown() const { return _isDown; }

    Engine::Signal<InputResult> OnDown;
    Engine::Signal<InputResult> OnDrag;  ///< In every frame in which a stick is off its centre.
    Engine::Signal<InputResult> OnUp;    ///< The last stick or key has been let go.
    Engine::Signal<Vec2> OnRotate;

private:
    void Update();
    void PollJoystick(const Engine::Joystick* joystick);
    void PollKeyboard();
    void Down(Vec2 axes);
    void Drag(Vec2 axes);
    void UpUnlessHeld();
    void Up();
    void SetAxes(Vec2 axes);

    InputResult _inputResult;
    Engine::Handle<Engine::Joystick> _movementJoystick;
    Engine::Handle<Engine::Joystick> _movementInvisibleJoystick;
    Engine::Handle<RotationInputView> _rotationJoystick;
    Engine::CompositeDisposable _subscriptions;
    bool _isInstalled = false;
    bool _isDown = false;
    bool _isKeyHeld = false;
};

}  // namespace Game

#pragma once

#include "engine/physics/character_controller.h"
#include "engine/render/cameras/camera_noise.h"
#include "ui/hud/joystick_view.h"
#include "units/input/input_handler.h"

namespace Game {

/// Steers a character that is no unit straight from the stick, along the world's axes. It needs a
/// `CharacterController` on its object.
class JoystickMovementControl final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(InputHandler& input) { _input = &input; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

private:
    void Idle() { UpdateNoise(0.5f, 0.5f); }
    void DragHandler(InputResult input);
    void Rotate(Vec3 targetDirection);
    void Move();
    void UpdateNoise(float amplitude, float frequency);

    float _moveSpeed = 0.0f;      ///< Times the frame's length, it gives metres a second.
    float _rotationSpeed = 0.0f;  ///< How far the tip of its forward vector moves in a second.
    float _stickRadius = 80.0f;   ///< The finger's way at a full push, in canvas units.
    Engine::Handle<Engine::CameraNoise> _camera;
    Engine::Handle<JoystickView> _joystickView;

    InputHandler* _input = nullptr;
    Engine::Handle<Engine::CharacterController> _characterController;
    Engine::CompositeDisposable _subscriptions;
};

}  // namespace Game

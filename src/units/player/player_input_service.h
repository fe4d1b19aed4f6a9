#pragma once

#include "engine/core/signal.h"
#include "units/input/input_listeners.h"

namespace Game {

class IInputService;
class InputHandler;
class IPlayerService;
class IUnitNavigationService;
class IUnitRotationService;
struct InputResult;

/// The stick and the look area, in the terms of the player's unit.
class IPlayerInputService {
public:
    virtual ~IPlayerInputService() = default;

    /// A level velocity in world space. It outlasts a release; a new press starts from zero.
    virtual Vec3 MoveDirection() const = 0;

    Engine::Signal<Vec2> OnLookInputChanged;
};

class ISpeedRatio {
public:
    virtual ~ISpeedRatio() = default;

    /// The share of the player's top speed in use, 0 to 1.
    virtual float Ratio() const = 0;
};

class PlayerInputService final : public IPlayerInputService,
                                 public ISpeedRatio,
                                 public IRotateListener,
                                 public Engine::Owner {
public:
    PlayerInputService(IPlayerService& playerService, IUnitNavigationService& navigationService,
                       IUnitRotationService& rotationService, IInputService& inputService,
                       InputHandler& inputHandler);

    Vec3 MoveDirection() const override { return _moveDirection; }
    float Ratio() const override { return _ratio; }
    void OnRotate(Vec2 value) override { OnLookInputChanged(value); }

private:
    void PlayerCreatedHandler();
    void PlayerPreRemovedHandler();
    void DragHandler(const InputResult& result);
    void ResetMovement();

    IPlayerService& _playerService;
    IUnitNavigationService& _navigationService;
    IUnitRotationService& _rotationService;
    IInputService& _inputService;
    InputHandler& _inputHandler;
    Engine::CompositeDisposable _stickSubscriptions;
    Vec3 _moveDirection;
    float _ratio = 0.0f;
};

}  // namespace Game

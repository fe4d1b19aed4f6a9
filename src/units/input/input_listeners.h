#pragma once

#include "engine/core/math.h"

namespace Game {

/// A listener must also be an `Engine::Owner`: it stops listening when it dies.
class IInputListener {
public:
    virtual ~IInputListener() = default;
};

class IMoveListener : public IInputListener {
public:
    /// The stick's axes in every frame of a drag, and zero when it is let go.
    virtual void OnMove(Vec2 direction) = 0;
};

class IRotateListener : public IInputListener {
public:
    /// A drag of the look area, scaled by the player's sensitivity.
    virtual void OnRotate(Vec2 value) = 0;
};

}  // namespace Game

// Fairground stalls, which the player wins with one throw.
#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/repair/repair_item.h"

namespace Game {

/// A ball is thrown at a stack of bottles. All are frozen until then.
class PhysicsBallRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;

    Engine::Handle<Engine::Rigidbody> _throwingObject;
    Engine::Handle<Engine::Transform> _pointToThrow;
    std::vector<Engine::Handle<Engine::Rigidbody>> _bottles;
    float _force = 1.0f;
};

/// A ball flies in an arc to its target, and stays there.
class ThrowingArcadeItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;

    Engine::Handle<Engine::Transform> _throwingObject;
    Engine::Handle<Engine::Transform> _throwingTo;
    Quat _endRotation;
    Engine::Curve _yMovement;
    float _moveTime = 0.5f;
};

}  // namespace Game

#pragma once

#include "units/movement/unit_navigation_component.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

/// Pushes a rigid body along the ground: `MoveTo` takes a direction for one fixed step, whose
/// length, up to 1, is the share of `Speed`.
class PhysicNavigationComponent final : public UnitNavigationComponent {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsArrived() const override;
    void SetPosition(Vec3 value) override;
    void SetRotation(Quat value) override;
    void MoveTo(Vec3 value) override;
    void StopMove() override;

private:
    /// Lays a direction onto the slope under the body, if there is ground within reach.
    Vec3 GetProject(Vec3 forward) const;

    Engine::Handle<Engine::Rigidbody> _rigidbody;
    Engine::LayerMask _collisionMask;  ///< The ground.
    Vec3 _lastPosition;
};

}  // namespace Game

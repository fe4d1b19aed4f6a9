#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace Engine {

class BodyProxy;

enum class ForceMode {
    Force,           ///< Newtons, for one fixed step.
    Impulse,         ///< Newton seconds.
    VelocityChange,  ///< Metres a second, whatever the mass.
};

/// What a body may not do. In content, "None", "FreezePosition", "FreezeRotation" or "FreezeAll".
enum class RigidbodyConstraints { None, FreezePosition, FreezeRotation, FreezeAll };

/// Lets gravity, forces and collisions move its object. Its shape is that of the solid colliders on
/// and under the object, short of other bodies. The transform glides between the fixed steps, and
/// setting it puts the body there.
///
/// A kinematic body only goes where its transform is put; it has no velocity and ignores forces.
class Rigidbody : public Component, public IColliderCarrier {
public:
    Rigidbody();
    ~Rigidbody() override;

    void Describe(Fields& fields) override;

    float Mass() const { return _mass; }
    void SetKinematic(bool isKinematic);
    void SetConstraints(RigidbodyConstraints constraints);
    /// Enabled, and neither kinematic nor wholly frozen.
    bool IsFree() const { return _proxy != nullptr; }

    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Goes there in the next fixed step, unless something is in the way. `Position` gives the goal
    /// meanwhile, so that several requests add up.
    void MovePosition(Vec3 position);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// About the world's axes, in radians a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes the body's nearest point away from `center`, fading to nothing at `radius` (0: no
    /// fading). The blast seems to come from `upwardsModifier` metres further down.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BodyProxy;
    friend class Collider;

    /// Joins or leaves the simulation, as its switches now call for.
    void RefreshProxy();

    float _mass = 1.0f;         ///< Kilograms.
    float _drag = 0.05f;        ///< The share of its speed that it loses in a second.
    float _angularDrag = 0.3f;  ///< The same for its spin.
    float _friction = 0.6f;
    float _bounciness = 0.0f;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    std::unique_ptr<BodyProxy> _proxy;  ///< Only while it is free to move.
};

}  // namespace Engine

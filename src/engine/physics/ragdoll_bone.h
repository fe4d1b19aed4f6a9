#pragma once

#include "engine/physics/rigidbody.h"

namespace Engine {

/// A rigid body that hangs, at its own origin, from the nearest body above it in the hierarchy. The
/// joint holds while both are free to move, and the two do not collide with each other. It starts
/// kinematic unless content says otherwise.
class RagdollBone final : public Rigidbody {
public:
    RagdollBone();

    void Describe(Fields& fields) override;

    /// How far it may turn from the rest pose about its x, y and z, in degrees; y within 85.
    Vec3 MinAngles() const { return _minAngles; }
    Vec3 MaxAngles() const { return _maxAngles; }
    /// The angles that it sinks to when nothing hinders it, so that knees give way and arms sprawl.
    Vec3 LimpAngles() const { return _limpAngles; }
    /// The torque with which it does that, in newton metres.
    float Stiffness() const { return _stiffness; }
    /// Null for the root of a ragdoll.
    Rigidbody* ParentBody() const { return _parentBody.Get(); }
    /// Its rotation relative to the parent body when it woke.
    Quat RestRotation() const { return _restRotation; }

    void Awake() override;

private:
    Vec3 _minAngles;
    Vec3 _maxAngles;
    Vec3 _limpAngles;
    float _stiffness = 1.0f;
    Handle<Rigidbody> _parentBody;
    Quat _restRotation;
};

}  // namespace Engine

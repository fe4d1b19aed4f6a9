/*
 * Lets callers place and push a body alike whether or not it is simulated. RefreshProxy keeps a
 * BodyProxy only while the body may move. Without one, poses come from the transform, velocities
 * read as zero and pushes are dropped. Velocities are read through the proxy's State, which by
 * itself wakes nothing, and pushes go through Body, which does.
 */
#include "engine/physics/rigidbody.h"

#include <utility>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/fixed_step.h"
#include "engine/physics/simulation/body_proxy.h"
#include "engine/physics/simulation/bullet_math.h"

namespace Engine {
namespace {

// Over a step of 0.02 seconds, 100 newtons give an impulse of 2; a velocity change of 3 on a mass
// of 4 gives 12.
btVector3 ImpulseOf(Vec3 force, ForceMode mode, float mass) {
    switch (mode) {
        case ForceMode::Force:
            return ToBullet(force * FixedStep::Get().Length());
        case ForceMode::VelocityChange:
            return ToBullet(force * mass);
        case ForceMode::Impulse:
            break;
    }
    return ToBullet(force);
}

}  // namespace

// Defaulted here because the unique_ptr needs the whole of BodyProxy, which the header only
// declares.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(Fields& fields) {
    fields("mass", _mass);
    fields("drag", _drag);
    fields("angularDrag", _angularDrag);
    fields("friction", _friction);
    fields("bounciness", _bounciness);
    fields("useGravity", _useGravity);
    fields("isKinematic", _isKinematic);
    fields("constraints", _constraints);
    // Bullet takes a mass of 0 for a static body.
    if (_mass <= 0.0f) {
        throw DataError("must be more than 0").Within("mass");
    }
}

void Rigidbody::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    RefreshProxy();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    // The proxy passes constraints on to Bullet only when stale; a new proxy starts out stale.
    if (std::exchange(_constraints, constraints) != constraints && _proxy) {
        _proxy->MarkStale();
    }
    RefreshProxy();
}

Vec3 Rigidbody::Position() const {
    return _proxy ? _proxy->CurrentPose().position : GetTransform().Position();
}

Quat Rigidbody::Rotation() const {
    return _proxy ? _proxy->CurrentPose().rotation : GetTransform().Rotation();
}

void Rigidbody::SetPosition(Vec3 position) {
    // Takes the simulated rotation, since the transform's lags while it glides, and the proxy
    // teleports the body to the whole pose.
    GetTransform().SetPose(position, Rotation());
}

void Rigidbody::SetRotation(Quat rotation) {
    // Position includes a move still pending, which is thus completed at once.
    GetTransform().SetPose(Position(), rotation);
}

void Rigidbody::MovePosition(Vec3 position) {
    if (_proxy) {
        // Becomes extra velocity for one step: 0.1 metres in 0.02 seconds adds 5 metres a second.
        _proxy->RequestMove(position);
    } else {
        GetTransform().SetPosition(position);
    }
}

Vec3 Rigidbody::Velocity() const {
    return _proxy ? FromBullet(_proxy->State().getLinearVelocity()) : Vec3::Zero;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (_proxy) {
        btRigidBody& body = _proxy->Body();
        body.setLinearVelocity(ToBullet(velocity) * body.getLinearFactor());
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    return _proxy ? FromBullet(_proxy->State().getAngularVelocity()) : Vec3::Zero;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (_proxy) {
        btRigidBody& body = _proxy->Body();
        body.setAngularVelocity(ToBullet(velocity) * body.getAngularFactor());
    }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (_proxy) {
        _proxy->Body().applyCentralImpulse(ImpulseOf(force, mode, _mass));
    }
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    // Spin depends on inertia, so multiplying by the mass would not give the change asked for.
    if (mode == ForceMode::VelocityChange) {
        SetAngularVelocity(AngularVelocity() + torque);
    } else if (_proxy) {
        _proxy->Body().applyTorqueImpulse(ImpulseOf(torque, mode, _mass));
    }
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!_proxy) {
        return;
    }
    const float distance = Distance(_proxy->ClosestPoint(center), center);
    // With a radius of 4 and the nearest point 1 away, three quarters of the force remain. Beyond
    // the radius the share is negative and would pull.
    const float share = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    if (share <= 0.0f) {
        return;
    }
    // Fetched only now, so that a blast out of reach does not wake the body.
    btRigidBody& body = _proxy->Body();
    const Vec3 massCenter = FromBullet(body.getCenterOfMassPosition());
    const Vec3 source = center - Vec3::Up * upwardsModifier;
    const Vec3 point = _proxy->ClosestPoint(source);
    Vec3 direction = (point - source).Normalized();
    if (direction == Vec3::Zero) {  // The blast is inside the body.
        // This push runs through the centre of mass, so it adds no spin.
        direction = (massCenter - source).Normalized();
    }
    body.applyImpulse(ImpulseOf(direction * (force * share), mode, _mass),
                      ToBullet(point - massCenter));
}

void Rigidbody::OnEnable() {
    RefreshProxy();
}

void Rigidbody::OnDisable() {
    RefreshProxy();
}

void Rigidbody::RefreshProxy() {
    const bool wasFree = IsFree();
    if (!IsActiveAndEnabled() || _isKinematic || _constraints == RigidbodyConstraints::FreezeAll) {
        _proxy.reset();
    } else if (!_proxy) {
        _proxy = std::make_unique<BodyProxy>(*this);
    }
    if (IsFree() != wasFree) {
        // A free body brings its own copies of its colliders: they stop others no more, or again.
        for (Collider* collider : GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
            // The search also finds colliders that belong to other bodies further down.
            if (collider->AttachedRigidbody() == this) {
                collider->ShapeChanged();
            }
        }
    }
}

}  // namespace Engine

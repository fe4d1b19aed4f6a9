#pragma once

#include <memory>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/convex.h"
#include "engine/physics/simulation/proxy.h"

class btCompoundShape;
class btRigidBody;
class btVector3;

namespace Engine {

class LimbJoint;
class PhysicsWorld;

/// A free rigid body in Bullet's world. Bullet places a body by its centre of mass; the poses here
/// are those of the object.
class BodyProxy final : public Proxy {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;

        Pose Inverse() const { return {rotation.Inverse() * -position, rotation.Inverse()}; }
        /// `local` is given in this pose's space.
        Pose operator*(const Pose& local) const {
            return {position + rotation * local.position, (rotation * local.rotation).Normalized()};
        }
        bool operator==(const Pose&) const = default;
    };

    explicit BodyProxy(Rigidbody& owner);
    ~BodyProxy() override;

    LayerId Layer() const override { return _owner.GetObject().Layer(); }
    bool IsObstacle() const override { return true; }
    Transform& GetTransform() const { return _owner.GetTransform(); }

    /// Its colliders or its settings have changed.
    void MarkStale() { _isStale = true; }
    /// Catches up with those, and with a transform that somebody else has moved.
    void Prepare();
    /// Prepared and awake, to be pushed.
    btRigidBody& Body();
    /// Prepared, to be asked.
    const btRigidBody& State();
    /// With the move that has been asked for.
    Pose CurrentPose();
    void RequestMove(Vec3 position);
    Vec3 ClosestPoint(Vec3 point);

    /// Whether its bounds in the last step overlapped a box along the axes; also when it has not
    /// been in a step since it was made or changed.
    bool MayReach(Vec3 min, Vec3 max) const;
    bool IsAwake() const;
    /// Whether it has moved slowly long enough, since it was last woken or pushed, to be stepped
    /// more coarsely.
    bool IsSettling() const;
    /// Whether it hangs on a joint: a ragdoll's bone below the root.
    bool HasJoint() const { return _joint != nullptr; }
    void Wake();
    void DropJointWith(const BodyProxy& body);
    void BeginStep();
    /// How long each of the coming step's substeps is, in seconds.
    void SetSubstepLength(float seconds);
    void EndStep();
    /// Writes the transform, `blend` of the way from the previous step to the last; not once it has
    /// been shown where it fell asleep.
    void Show(float blend);

private:
    void FollowTransform();
    void BuildShape();
    void ApplySettings();
    void Join();
    /// A bone that has nearly come to rest has its spin damped more and more, and one that lies
    /// still to the eye has its joint hold the pose that it has, so that its limbs stop creeping
    /// and the ragdoll falls asleep.
    void SettleBone();
    /// Turns the joint's motors towards these angles, in Bullet's measure.
    void AimJoint(const btVector3& angles);
    Pose SimulatedPose() const;
    void Teleport(const Pose& pose);
    void RememberTransform();

    PhysicsWorld& _world;
    Rigidbody& _owner;
    std::vector<Convex> _parts;  ///< Posed relative to the centre of mass.
    std::unique_ptr<btCompoundShape> _compound;
    std::unique_ptr<btRigidBody> _body;
    std::unique_ptr<LimbJoint> _joint;
    const BodyProxy* _jointParent = nullptr;
    bool _isStale = true;
    bool _isBone = false;
    bool _isHolding = false;  ///< Whether its joint holds its pose, rather than going limp.
    int _stepsAsleep = 0;     ///< Steps begun asleep since it last moved, up to 2.
    float _calmTime = 0.0f;   ///< Seconds that a bone has moved slowly, until it is pushed again.
    float _settlingTime = 0.0f;  ///< The same for any body, within looser bounds.

    Pose _massFrame;  ///< Bullet's frame in the object's.
    Pose _previous;   ///< Before the last step.
    Pose _shown;      ///< The transform as this last left it.
    Pose _shownLocal;
    std::uint32_t _shownVersion = 0;
    Vec3 _requestedMove;
    Vec3 _velocityBeforeMove;
};

}  // namespace Engine

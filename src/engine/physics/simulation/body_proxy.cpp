#include "engine/physics/simulation/body_proxy.h"

#include <algorithm>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "engine/core/fixed_step.h"
#include "engine/physics/ragdoll_bone.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/limb_joint.h"
#include "engine/physics/simulation/physics_world.h"

namespace Engine {
namespace {

/// A body that stays below both for two seconds falls asleep. Metres and radians a second.
constexpr float SleepSpeed = 0.1f;
constexpr float SleepSpin = 0.6f;
/// No body turns more easily than a ball of this radius: slender limbs would shiver on their
/// joints.
constexpr float SmallestBallRadius = 0.05f;
constexpr float SmallestBoneRadius = 0.2f;
/// How fast a joint sinks to its limp pose, in radians a second.
constexpr float LimpSpeed = 4.0f;
/// A bone slower than both is near rest, in metres and radians a second. From then on the damping
/// of its spin grows by this much a second, up to the most, so that it settles in about half a
/// second more. Its slide is left alone: damped too, a body that slumps against a wall would creep
/// down it for seconds.
constexpr float NearRestSpeed = 0.3f;
constexpr float NearRestSpin = 1.5f;
constexpr float SettleDampingGrowth = 1.5f;
constexpr float MostSettleDamping = 0.9f;
/// A bone slower than a quarter of the sleep thresholds is still to the eye. Its sleep clock runs
/// this many times faster, and its joint holds the pose that it has until the bone is no longer
/// near rest: the motors that make it go limp would otherwise go on pushing the limb against the
/// floor, and the body would crawl.
constexpr float StillSleepClock = 3.0f;
/// A body that has stayed slower than both for this many seconds has left the blow behind, in
/// metres and radians a second. It no longer needs the finest steps: what is left of a ragdoll's
/// fall is the slow slide into the pose where it sleeps.
constexpr float SettlingSpeed = 0.6f;
constexpr float SettlingSpin = 3.0f;
constexpr float SettlingTime = 0.2f;

btTransform FrameOf(const BodyProxy::Pose& pose) {
    return ToBullet(pose.position, pose.rotation);
}

std::vector<Solid> SolidsOf(const Rigidbody& body) {
    std::vector<Solid> solids;
    for (const Collider* collider : body.GetComponentsInChildren<Collider>()) {
        if (collider->IsEnabled() && !collider->IsTrigger() &&
            collider->AttachedRigidbody() == &body) {
            solids.push_back(collider->WorldShape());
        }
    }
    return solids;
}

Vec3 CenterOfVolume(const std::vector<Solid>& solids) {
    Vec3 sum;
    float total = 0.0f;
    for (const Solid& solid : solids) {
        const Vec3 size = solid.HalfSize();
        const float volume = std::max(size.x * size.y * size.z, 1e-9f);
        sum += solid.center * volume;
        total += volume;
    }
    return sum / total;
}

}  // namespace

BodyProxy::BodyProxy(Rigidbody& owner)
    : _world(PhysicsWorld::Get()),
      _owner(owner),
      _compound(std::make_unique<btCompoundShape>(false)),
      _body(std::make_unique<btRigidBody>(owner.Mass(), nullptr, _compound.get())) {
    _body->setUserPointer(static_cast<Proxy*>(this));
    _body->setSleepingThresholds(SleepSpeed, SleepSpin);
    RememberTransform();
    Teleport(_shown);
    _world.Add(*this);
}

BodyProxy::~BodyProxy() {
    _world.Remove(*this);
    if (_body->isInWorld()) {
        _world.Dynamics().removeRigidBody(_body.get());
    }
}

void BodyProxy::Prepare() {
    if (GetTransform().Version() != _shownVersion) {
        FollowTransform();
    }
    if (std::exchange(_isStale, false)) {
        _world.Unjoin(*this);
        if (_body->isInWorld()) {
            _world.Dynamics().removeRigidBody(_body.get());
        }
        BuildShape();
        _world.Dynamics().addRigidBody(_body.get(), BodyGroup, BodyGroup | ColliderGroup);
        ApplySettings();
    }
}

btRigidBody& BodyProxy::Body() {
    Prepare();
    Wake();
    return *_body;
}

const btRigidBody& BodyProxy::State() {
    Prepare();
    return *_body;
}

BodyProxy::Pose BodyProxy::CurrentPose() {
    Prepare();
    Pose pose = SimulatedPose();
    pose.position += _requestedMove;
    return pose;
}

void BodyProxy::RequestMove(Vec3 position) {
    Prepare();
    Wake();
    _requestedMove = position - SimulatedPose().position;
}

Vec3 BodyProxy::ClosestPoint(Vec3 point) {
    const btTransform& frame = State().getWorldTransform();
    const Vec3 local = FromBullet(frame.invXform(ToBullet(point)));
    Vec3 closest;
    for (const Convex& part : _parts) {
        const Vec3 candidate = part.GetSolid().ClosestPoint(local);
        if (Distance(candidate, local) < Distance(closest, local)) {
            closest = candidate;
        }
    }
    return FromBullet(frame * ToBullet(closest));
}

bool BodyProxy::MayReach(Vec3 min, Vec3 max) const {
    const btBroadphaseProxy* entry = _body->getBroadphaseHandle();
    return _isStale || !entry ||
           TestAabbAgainstAabb2(entry->m_aabbMin, entry->m_aabbMax, ToBullet(min), ToBullet(max));
}

bool BodyProxy::IsAwake() const {
    return _body->isActive();
}

bool BodyProxy::IsSettling() const {
    return _settlingTime >= SettlingTime;
}

void BodyProxy::Wake() {
    _body->activate();
    _settlingTime = 0.0f;
}

void BodyProxy::DropJointWith(const BodyProxy& body) {
    if (_joint && (&body == this || &body == _jointParent)) {
        _world.Dynamics().removeConstraint(_joint.get());
        _joint.reset();
    }
}

void BodyProxy::BeginStep() {
    if (!IsAwake()) {
        // Shown through one step where it fell asleep, and then left alone.
        _stepsAsleep = std::min(_stepsAsleep + 1, 2);
        _previous = _stepsAsleep == 1 ? SimulatedPose() : _shown;
        return;
    }
    _stepsAsleep = 0;
    if (!_joint) {
        Join();
    }
    const btVector3& speed = _body->getLinearVelocity();
    const btVector3& spin = _body->getAngularVelocity();
    const bool isSettling = speed.length2() < SettlingSpeed * SettlingSpeed &&
                            spin.length2() < SettlingSpin * SettlingSpin;
    _settlingTime = isSettling ? _settlingTime + FixedStep::Get().Length() : 0.0f;
    if (_isBone) {
        SettleBone();
    }
    _previous = SimulatedPose();
    if (_requestedMove != Vec3::Zero) {
        _velocityBeforeMove = FromBullet(_body->getLinearVelocity());
        _body->setLinearVelocity(
            ToBullet(_velocityBeforeMove + _requestedMove / FixedStep::Get().Length()));
    }
}

void BodyProxy::SetSubstepLength(float seconds) {
    if (_joint) {
        _joint->SetStepLength(seconds);
    }
}

void BodyProxy::EndStep() {
    if (std::exchange(_requestedMove, {}) != Vec3::Zero) {
        _body->setLinearVelocity(ToBullet(_velocityBeforeMove));
    }
}

void BodyProxy::Show(float blend) {
    if (_stepsAsleep > 1) {
        return;
    }
    const Pose pose = SimulatedPose();
    GetTransform().SetPose(Lerp(_previous.position, pose.position, blend),
                           Slerp(_previous.rotation, pose.rotation, blend));
    RememberTransform();
}

void BodyProxy::FollowTransform() {
    const Pose shown = _shown;
    const Pose shownLocal = _shownLocal;
    RememberTransform();
    if (_shownLocal != shownLocal) {
        Teleport(_shown);
    } else if (_shown != shown) {  // An ancestor has moved, and takes the body along.
        Teleport(_shown * shown.Inverse() * SimulatedPose());
    }
}

void BodyProxy::BuildShape() {
    const Pose pose = SimulatedPose();
    const std::vector<Solid> solids = SolidsOf(_owner);
    const Pose frame = solids.empty() ? _shown : Pose{CenterOfVolume(solids), solids[0].rotation};
    _massFrame = _shown.Inverse() * frame;

    _compound = std::make_unique<btCompoundShape>(false);
    _parts.clear();
    for (const Solid& solid : solids) {
        const Pose local = frame.Inverse() * Pose{solid.center, solid.rotation};
        Convex& part = _parts.emplace_back(solid);
        part.SetPose(local.position, local.rotation);
        _compound->addChildShape(FrameOf(local), &part.Shape());
    }
    _body->setCollisionShape(_compound.get());
    if (_parts.size() == 1) {
        // Only a plain shape is swept when it is fast, so that it cannot jump a wall.
        const Vec3 size = solids[0].HalfSize();
        const float thickness = std::min({size.x, size.y, size.z});
        _body->setCollisionShape(&_parts[0].Shape());
        _body->setCcdMotionThreshold(thickness);
        _body->setCcdSweptSphereRadius(thickness * 0.5f);
    }
    Teleport(pose);
}

void BodyProxy::ApplySettings() {
    const float mass = _owner._mass;
    const bool isBone = dynamic_cast<const RagdollBone*>(&_owner) != nullptr;
    _isBone = isBone;
    _calmTime = 0.0f;
    _settlingTime = 0.0f;
    btVector3 inertia;
    btVector3 leastInertia;
    _body->getCollisionShape()->calculateLocalInertia(mass, inertia);
    btSphereShape(isBone ? SmallestBoneRadius : SmallestBallRadius)
        .calculateLocalInertia(mass, leastInertia);
    inertia.setMax(leastInertia);

    const auto freedom = [&](RigidbodyConstraints frozenBy) {
        return ToBullet(_owner._constraints == frozenBy ? Vec3::Zero : Vec3::One);
    };
    _body->setMassProps(mass, inertia);
    _body->updateInertiaTensor();
    _body->setLinearFactor(freedom(RigidbodyConstraints::FreezePosition));
    _body->setAngularFactor(freedom(RigidbodyConstraints::FreezeRotation));
    _body->setLinearVelocity(_body->getLinearVelocity() * _body->getLinearFactor());
    _body->setAngularVelocity(_body->getAngularVelocity() * _body->getAngularFactor());
    _body->setGravity(ToBullet(_owner._useGravity ? _world.Settings().Gravity() : Vec3::Zero));
    _body->setDamping(_owner._drag, _owner._angularDrag);
    _body->setFriction(_owner._friction);
    _body->setRestitution(_owner._bounciness);
}

void BodyProxy::Join() {
    const auto* bone = dynamic_cast<const RagdollBone*>(&_owner);
    if (!bone || !bone->ParentBody() || !bone->ParentBody()->IsFree()) {
        return;
    }
    const BodyProxy& parent = *bone->ParentBody()->_proxy;
    const Pose socket{(parent._shown.Inverse() * _shown).position, bone->RestRotation()};
    auto joint = std::make_unique<LimbJoint>(*parent._body, *_body,
                                             FrameOf(parent._massFrame.Inverse() * socket),
                                             FrameOf(_massFrame.Inverse()));
    // Bullet measures a joint's angles the other way round.
    joint->setAngularLowerLimit(ToBullet(bone->MaxAngles() * -DegreesToRadians));
    joint->setAngularUpperLimit(ToBullet(bone->MinAngles() * -DegreesToRadians));
    for (int axis = 0; axis < 3; ++axis) {
        const int motor = axis + 3;  // The first three slide.
        joint->enableMotor(motor, true);
        joint->setServo(motor, true);
        joint->setTargetVelocity(motor, LimpSpeed);
        joint->setMaxMotorForce(motor, bone->Stiffness());
    }
    _world.Dynamics().addConstraint(joint.get(), true);
    _joint = std::move(joint);
    _jointParent = &parent;
    AimJoint(ToBullet(bone->LimpAngles() * -DegreesToRadians));
    _isHolding = false;
}

void BodyProxy::SettleBone() {
    const btVector3& speed = _body->getLinearVelocity();
    const btVector3& spin = _body->getAngularVelocity();
    const bool isStill = speed.length2() * 16.0f < SleepSpeed * SleepSpeed &&
                         spin.length2() * 16.0f < SleepSpin * SleepSpin;
    const bool isCalm = speed.length2() < NearRestSpeed * NearRestSpeed &&
                        spin.length2() < NearRestSpin * NearRestSpin;
    if (isStill) {
        _body->setDeactivationTime(_body->getDeactivationTime() +
                                   (StillSleepClock - 1.0f) * FixedStep::Get().Length());
    }
    if (_joint && isStill && !_isHolding) {
        _joint->calculateTransforms();
        AimJoint({_joint->getAngle(0), _joint->getAngle(1), _joint->getAngle(2)});
        _isHolding = true;
    } else if (_joint && !isCalm && _isHolding) {
        const auto& bone = static_cast<const RagdollBone&>(_owner);
        AimJoint(ToBullet(bone.LimpAngles() * -DegreesToRadians));
        _isHolding = false;
    }
    const float wasCalm = _calmTime;
    _calmTime = isCalm ? _calmTime + FixedStep::Get().Length() : 0.0f;
    if (_calmTime == wasCalm) {
        return;
    }
    const float settle = std::min(_calmTime * SettleDampingGrowth, MostSettleDamping);
    _body->setDamping(_owner._drag, std::max(_owner._angularDrag, settle));
}

void BodyProxy::AimJoint(const btVector3& angles) {
    for (int axis = 0; axis < 3; ++axis) {
        _joint->setServoTarget(axis + 3, angles[axis]);  // The first three slide.
    }
}

BodyProxy::Pose BodyProxy::SimulatedPose() const {
    const btTransform& frame = _body->getWorldTransform();
    return Pose{FromBullet(frame.getOrigin()), FromBullet(frame.getRotation())} *
           _massFrame.Inverse();
}

void BodyProxy::Teleport(const Pose& pose) {
    _body->setCenterOfMassTransform(FrameOf(pose * _massFrame));
    _previous = pose;
    _requestedMove = {};
    Wake();
}

void BodyProxy::RememberTransform() {
    const Transform& transform = GetTransform();
    _shown = {transform.Position(), transform.Rotation()};
    _shownLocal = {transform.LocalPosition(), transform.LocalRotation()};
    _shownVersion = transform.Version();
}

}  // namespace Engine

#include "engine/physics/simulation/limb_joint.h"

#include <algorithm>

namespace Engine {
namespace {

/// Bullet's marks for a turn kept between two limits, and for one left free.
constexpr int BothLimits = 4;
constexpr int NoLimit = 0;
/// How many times over a turn must be unable to come near a limit for it to be left out.
constexpr float Margin = 4.0f;
/// The bodies' parting at the joint, in metres a second, counts as a turn of this many radians a
/// second for each metre: the joint's slides turn them about it to keep them together.
constexpr float PartingToSpin = 20.0f;
/// Radians a second added for what the servos and gravity can start within a substep.
constexpr float LeastSpin = 0.5f;

}  // namespace

LimbJoint::LimbJoint(btRigidBody& a, btRigidBody& b, const btTransform& frameInA,
                     const btTransform& frameInB)
    : btGeneric6DofSpring2Constraint(a, b, frameInA, frameInB) {}

void LimbJoint::SetStepLength(float seconds) {
    _isNew = _stepLength == 0.0f;
    _stepLength = seconds;
}

void LimbJoint::getInfo1(btConstraintInfo1* info) {
    // Measures the turns and marks each limited one with both of its limits.
    btGeneric6DofSpring2Constraint::getInfo1(info);
    if (_isNew) {
        return;
    }
    const btVector3 socket = m_calculatedTransformA.getOrigin();
    const auto pointSpeed = [&](const btRigidBody& body) {
        return body.getLinearVelocity() +
               body.getAngularVelocity().cross(socket - body.getCenterOfMassPosition());
    };
    const btScalar spin = (m_rbA.getAngularVelocity() - m_rbB.getAngularVelocity()).length() +
                          (pointSpeed(m_rbA) - pointSpeed(m_rbB)).length() * PartingToSpin +
                          LeastSpin;
    // A limit's row pushes only once a substep would close more than a share of the room left to
    // the limit, the share that the stop corrects in a substep. No turn is faster than the spin.
    const btScalar reach = spin * _stepLength * Margin;
    for (btRotationalLimitMotor2& turn : m_angularLimits) {
        if (turn.m_currentLimit != BothLimits) {
            continue;
        }
        const btScalar room = std::min(turn.m_currentLimitError, -turn.m_currentLimitErrorHi);
        if (reach < turn.m_stopERP * room) {
            turn.m_currentLimit = NoLimit;
            info->m_numConstraintRows -= 2;
        }
    }
}

}  // namespace Engine

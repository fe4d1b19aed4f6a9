#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace Engine {

/// A ragdoll's joint: its slides locked, its turns each kept between two limits, with a servo that
/// sinks each towards a pose. It hands the solver only the rows that can act in a substep: a turn
/// that is far from both of its limits, so far that the bodies could not bring it near them within
/// the substep at several times the speed that they turn and part at, is given neither. Bullet's
/// joint gives both limits of every turn, in every substep, and nearly all of them stay idle.
class LimbJoint final : public btGeneric6DofSpring2Constraint {
public:
    LimbJoint(btRigidBody& a, btRigidBody& b, const btTransform& frameInA,
              const btTransform& frameInB);

    /// How long the coming substeps are, in seconds. Set once a step, before them.
    void SetStepLength(float seconds);

    void getInfo1(btConstraintInfo1* info) override;

private:
    float _stepLength = 0.0f;
    /// In the step where the joint is made, the bodies stand where something else left them, and
    /// may overlap what is around them: then every limit is kept.
    bool _isNew = true;
};

}  // namespace Engine

/*
 * Holds the engine's constraint solving to Bullet's, bit for bit. The first test feeds single
 * random rows to both sides and compares impulses and velocities. The second builds two equal
 * heaps of bodies, one per solver, and compares them after each step. It relies on the first: both
 * sweeps are meant to yield the same because the row functions are already known to agree with
 * Bullet's scalar ones. All of it is built only where SSE2 is available.
 */
#include "engine/physics/simulation/solver_rows.h"

#include <bit>
#include <memory>
#include <random>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#if defined(__SSE2__)

namespace Engine {
namespace {

// The two bodies that a row acts on, kept together so that a plain copy gives both sides the same
// start.
struct Bodies {
    btSolverBody a;
    btSolverBody b;
};

btVector3 RandomVector(std::mt19937& random, float range) {
    // The braces below evaluate their values from left to right, so a given seed yields the same
    // vector with any compiler that uses the same distribution.
    std::uniform_real_distribution<float> value(-range, range);
    return {value(random), value(random), value(random)};
}

/// A free body, and either a second one or the scenery, moving as bodies do amid a sweep.
Bodies RandomBodies(std::mt19937& random, btRigidBody* second) {
    // Both are static because the solver bodies keep a pointer to the body, which must outlive
    // this call. The shape comes first, as the body points to it in turn.
    static btSphereShape ball(0.1f);
    static btRigidBody first(1.0f, nullptr, &ball);
    Bodies bodies{};
    for (btSolverBody* body : {&bodies.a, &bodies.b}) {
        body->m_deltaLinearVelocity = RandomVector(random, 2.0f);
        body->m_deltaAngularVelocity = RandomVector(random, 5.0f);
        body->m_linearFactor = btVector3(1, 1, 1);
        body->m_angularFactor = RandomVector(random, 1.0f).absolute();
        // Inverse masses of 0.05 to 0.5, thus masses from 2 to 20, whatever the mass of the
        // original body.
        body->m_invMass = btVector3(1, 1, 1) * std::uniform_real_distribution(0.05f, 0.5f)(random);
        // Bullet keeps the fourth lane as it finds it.
        body->m_deltaLinearVelocity.setW(3.0f);
        // The fourth lanes hold values other than zero, so that a solver that clears them or adds
        // to them is found out by ExpectSameBits.
        body->m_deltaAngularVelocity.setW(-7.0f);
    }
    bodies.a.m_originalBody = &first;
    // Null stands for the scenery. Bullet's scalar solver applies an impulse only to a solver body
    // that has an original body, so the velocities of this one must stay as they are.
    bodies.b.m_originalBody = second;
    return bodies;
}

btSolverConstraint RandomRow(std::mt19937& random, float applied) {
    btSolverConstraint row{};
    // The normals are opposite, as in a contact, so that an impulse pushes the two bodies apart.
    row.m_contactNormal1 = RandomVector(random, 1.0f).normalized();
    row.m_contactNormal2 = -row.m_contactNormal1;
    row.m_relpos1CrossNormal = RandomVector(random, 0.3f);
    row.m_relpos2CrossNormal = RandomVector(random, 0.3f);
    row.m_angularComponentA = RandomVector(random, 3.0f);
    row.m_angularComponentB = RandomVector(random, 3.0f);
    row.m_jacDiagABInv = std::uniform_real_distribution(0.1f, 20.0f)(random);
    row.m_rhs = std::uniform_real_distribution(-3.0f, 3.0f)(random);
    row.m_cfm = std::uniform_real_distribution(0.0f, 0.01f)(random);
    // The impulse gathered so far starts at the given value. If 40 with its change is still above
    // 1, the generic solver cuts it to 1, while the one with only a lower limit lets it stand. A
    // sum below -1 is raised to -1 by both.
    row.m_lowerLimit = -1.0f;
    row.m_upperLimit = 1.0f;
    row.m_appliedImpulse = applied;
    return row;
}

// Compares bits, as == would take 0 and -0 for equal and would never match a NaN with itself. The
// fourth lane is included, although it is no part of the vector's value.
void ExpectSameBits(const btVector3& ours, const btVector3& theirs) {
    for (int lane = 0; lane < 4; ++lane) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(ours.m_floats[lane]),
                  std::bit_cast<std::uint32_t>(theirs.m_floats[lane]))
            << "lane " << lane;
    }
}

TEST(SolverRows, GiveWhatBulletsOwnGiveToTheLastBit) {
    btSequentialImpulseConstraintSolver solver;
    btSphereShape ball(0.2f);
    btRigidBody second(3.0f, nullptr, &ball);
    const struct {
        btSingleConstraintRowSolver ours;
        btSingleConstraintRowSolver theirs;
    } kinds[] = {
        {&SolveRow, solver.getScalarConstraintRowSolverGeneric()},
        {&SolveLowerLimitedRow, solver.getScalarConstraintRowSolverLowerLimit()},
    };
    // The seed is fixed, so a sample named in a failure comes up again in the next run.
    std::mt19937 random(7);
    for (const auto& kind : kinds) {
        // Impulses far below, within and far beyond the limits, against a body and the scenery.
        for (const float applied : {-40.0f, -1.0f, 0.0f, 0.3f, 1.0f, 40.0f}) {
            for (btRigidBody* other : {&second, static_cast<btRigidBody*>(nullptr)}) {
                for (int sample = 0; sample < 50; ++sample) {
                    SCOPED_TRACE(testing::Message() << applied << " sample " << sample);
                    Bodies ours = RandomBodies(random, other);
                    Bodies theirs = ours;
                    const btSolverConstraint row = RandomRow(random, applied);
                    // Each side needs a row of its own: although the row is const, the solvers
                    // write the new impulse into its mutable member.
                    const btSolverConstraint theirRow = row;
                    const float ourResidual = kind.ours(ours.a, ours.b, row);
                    const float theirResidual = kind.theirs(theirs.a, theirs.b, theirRow);
                    EXPECT_EQ(std::bit_cast<std::uint32_t>(ourResidual),
                              std::bit_cast<std::uint32_t>(theirResidual));
                    // The cast takes the single float out of Bullet's SIMD scalar, whose other
                    // lanes are of no interest.
                    EXPECT_EQ(std::bit_cast<std::uint32_t>(float(row.m_appliedImpulse)),
                              std::bit_cast<std::uint32_t>(float(theirRow.m_appliedImpulse)));
                    ExpectSameBits(ours.a.m_deltaLinearVelocity, theirs.a.m_deltaLinearVelocity);
                    ExpectSameBits(ours.a.m_deltaAngularVelocity, theirs.a.m_deltaAngularVelocity);
                    ExpectSameBits(ours.b.m_deltaLinearVelocity, theirs.b.m_deltaLinearVelocity);
                    ExpectSameBits(ours.b.m_deltaAngularVelocity, theirs.b.m_deltaAngularVelocity);
                }
            }
        }
    }
}

// Packs a rotation into a vector for ExpectSameBits. The constructor takes three values and clears
// the fourth, so w is set separately.
btVector3 Lanes(const btQuaternion& rotation) {
    btVector3 lanes(rotation.x(), rotation.y(), rotation.z());
    lanes.setW(rotation.w());
    return lanes;
}

/// Bullet's own sweep over the same rows, to measure ours against.
class BulletSweepSolver final : public btSequentialImpulseConstraintSolver {
protected:
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int bodyCount,
                                          btPersistentManifold** manifolds, int manifoldCount,
                                          btTypedConstraint** constraints, int constraintCount,
                                          const btContactSolverInfo& info,
                                          btIDebugDraw* debugDrawer) override {
        // Bullet's setup picks its row functions anew when the solver mode has changed, so ours
        // are put in place after it, on every call. With these row functions in Bullet's sweep, a
        // difference between the heaps points to the sweep and not to the arithmetic of a row.
        const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
            bodies, bodyCount, manifolds, manifoldCount, constraints, constraintCount, info,
            debugDrawer);
        setConstraintRowSolverGeneric(&SolveRow);
        setConstraintRowSolverLowerLimit(&SolveLowerLimitedRow);
        return result;
    }
};

/// A chain of limbs on limited, sprung joints, thrown spinning onto a floor beside a rolling ball:
/// joint rows, contacts, friction and rolling friction all come into play.
struct Heap {
    explicit Heap(btConstraintSolver& solver) : world(&dispatcher, &broadphase, &solver, &setup) {
        // The contacts get 16 sweeps. The joint that asks for 24 goes on after them, and the
        // others take this number.
        world.getSolverInfo().m_numIterations = 16;
        // A mass of zero makes the floor static. It is 1 thick with its centre at -0.5, so its top
        // lies at y = 0.
        world.addRigidBody(Add(0.0f, floorShape, btVector3(0, -0.5f, 0)));
        btRigidBody* previous = nullptr;
        for (int i = 0; i < 4; ++i) {
            btRigidBody* limb =
                Add(1.0f + float(i), limbShape, btVector3(0.5f * float(i), 1.0f, 0));
            limb->setAngularVelocity(btVector3(3.0f, -2.0f, 5.0f - float(i)));
            limb->setLinearVelocity(btVector3(0.5f, 2.0f, -1.0f));
            limb->setFriction(0.6f);
            world.addRigidBody(limb);
            if (previous) {
                // The limbs are 0.5 apart, so a quarter forward from one and a quarter back from
                // the next is the same point, and the joint starts without strain.
                const btTransform pivot(btQuaternion::getIdentity(), btVector3(0.25f, 0, 0));
                auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(
                    *previous, *limb, pivot,
                    btTransform(btQuaternion::getIdentity(), -pivot.getOrigin()));
                joint->setAngularLowerLimit(btVector3(-0.5f, -0.3f, -0.8f));
                joint->setAngularUpperLimit(btVector3(0.5f, 0.3f, 0.8f));
                // Indices 0 to 2 are the linear axes, so 3 is the first angular one.
                joint->enableMotor(3, true);
                joint->setMaxMotorForce(3, 2.0f);
                // One joint is swept more often than the contacts.
                joint->setOverrideNumSolverIterations(i == 2 ? 24 : -1);
                // The flag keeps joined limbs from colliding. Each capsule reaches 0.175 + 0.08 =
                // 0.255 from its centre, so neighbours 0.5 apart overlap by 0.01.
                world.addConstraint(joint.get(), true);
                joints.push_back(std::move(joint));
            }
            previous = limb;
        }
        btRigidBody* ball = Add(0.5f, ballShape, btVector3(-1.0f, 0.5f, 0.5f));
        ball->setLinearVelocity(btVector3(-2.0f, 0, 1.0f));
        ball->setRollingFriction(0.05f);
        ball->setSpinningFriction(0.05f);
        world.addRigidBody(ball);
    }

    // The world does not own what was added to it. Its members for bodies and joints are destroyed
    // before it, so they must be taken out here or it would be left with dangling pointers. Joints
    // go first, as removing one still touches its two bodies.
    ~Heap() {
        for (const auto& joint : joints) {
            world.removeConstraint(joint.get());
        }
        for (const auto& body : bodies) {
            world.removeRigidBody(body.get());
        }
    }

    // Creates a body that the heap owns but does not add it to the world. The pointer stays valid
    // when the vector grows, since only the owning pointers move. The shape is not copied and must
    // outlive the body.
    btRigidBody* Add(float mass, btCollisionShape& shape, const btVector3& at) {
        btVector3 inertia(0, 0, 0);
        // A static body keeps an inertia of zero.
        if (mass > 0.0f) {
            shape.calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        return bodies.back().get();
    }

    // The order of these members matters: they are constructed from top to bottom and destroyed in
    // reverse. The dispatcher needs the configuration, the world needs both and the broadphase,
    // and the shapes must outlast the bodies that use them.
    btDefaultCollisionConfiguration setup;
    btCollisionDispatcher dispatcher{&setup};
    btDbvtBroadphase broadphase;
    btDiscreteDynamicsWorld world;
    // Bullet takes half extents, so the floor measures 20 by 1 by 20.
    btBoxShape floorShape{btVector3(10, 0.5f, 10)};
    btCapsuleShapeX limbShape{0.08f, 0.35f};
    btSphereShape ballShape{0.15f};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> joints;
};

TEST(SolverRows, SweepAsBulletDoesToTheLastBit) {
    BulletSweepSolver theirSolver;
    VectorRowSolver ourSolver;
    // Each heap is declared after its solver, and so is destroyed while the solver still exists.
    Heap theirs(theirSolver);
    Heap ours(ourSolver);
    int touchingSteps = 0;
    for (int step = 0; step < 150; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        // With no substeps allowed, Bullet advances by exactly the time given, so each call is one
        // step and the whole run lasts one second.
        theirs.world.stepSimulation(1.0f / 150.0f, 0);
        ours.world.stepSimulation(1.0f / 150.0f, 0);
        touchingSteps += theirs.dispatcher.getNumManifolds() > 0 ? 1 : 0;
        // Both heaps add their bodies in the same order, so equal indices mean the same body: the
        // floor, four limbs and the ball.
        for (std::size_t i = 0; i < ours.bodies.size(); ++i) {
            const btRigidBody& our = *ours.bodies[i];
            const btRigidBody& their = *theirs.bodies[i];
            ExpectSameBits(our.getWorldTransform().getOrigin(),
                           their.getWorldTransform().getOrigin());
            ExpectSameBits(Lanes(our.getOrientation()), Lanes(their.getOrientation()));
            ExpectSameBits(our.getLinearVelocity(), their.getLinearVelocity());
            ExpectSameBits(our.getAngularVelocity(), their.getAngularVelocity());
        }
        // Once the heaps differ, all later steps differ too, so only the first failing step is
        // reported.
        if (HasFailure()) {
            break;
        }
    }
    EXPECT_GT(touchingSteps, 100);  // The heap landed early, and so the contacts were swept.
    // Its limbs came to lie on the floor, far from where they were thrown.
    EXPECT_LT(ours.bodies[1]->getWorldTransform().getOrigin().y(), 0.3f);
}

}  // namespace
}  // namespace Engine

#endif

#include "engine/physics/simulation/solver_rows.h"

#include <bit>
#include <random>

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#if defined(__SSE2__)

namespace Engine {
namespace {

struct Bodies {
    btSolverBody a;
    btSolverBody b;
};

btVector3 RandomVector(std::mt19937& random, float range) {
    std::uniform_real_distribution<float> value(-range, range);
    return {value(random), value(random), value(random)};
}

/// A free body, and either a second one or the scenery, moving as bodies do amid a sweep.
Bodies RandomBodies(std::mt19937& random, btRigidBody* second) {
    static btSphereShape ball(0.1f);
    static btRigidBody first(1.0f, nullptr, &ball);
    Bodies bodies{};
    for (btSolverBody* body : {&bodies.a, &bodies.b}) {
        body->m_deltaLinearVelocity = RandomVector(random, 2.0f);
        body->m_deltaAngularVelocity = RandomVector(random, 5.0f);
        body->m_linearFactor = btVector3(1, 1, 1);
        body->m_angularFactor = RandomVector(random, 1.0f).absolute();
        body->m_invMass = btVector3(1, 1, 1) * std::uniform_real_distribution(0.05f, 0.5f)(random);
        // Bullet keeps the fourth lane as it finds it.
        body->m_deltaLinearVelocity.setW(3.0f);
        body->m_deltaAngularVelocity.setW(-7.0f);
    }
    bodies.a.m_originalBody = &first;
    bodies.b.m_originalBody = second;
    return bodies;
}

btSolverConstraint RandomRow(std::mt19937& random, float applied) {
    btSolverConstraint row{};
    row.m_contactNormal1 = RandomVector(random, 1.0f).normalized();
    row.m_contactNormal2 = -row.m_contactNormal1;
    row.m_relpos1CrossNormal = RandomVector(random, 0.3f);
    row.m_relpos2CrossNormal = RandomVector(random, 0.3f);
    row.m_angularComponentA = RandomVector(random, 3.0f);
    row.m_angularComponentB = RandomVector(random, 3.0f);
    row.m_jacDiagABInv = std::uniform_real_distribution(0.1f, 20.0f)(random);
    row.m_rhs = std::uniform_real_distribution(-3.0f, 3.0f)(random);
    row.m_cfm = std::uniform_real_distribution(0.0f, 0.01f)(random);
    row.m_lowerLimit = -1.0f;
    row.m_upperLimit = 1.0f;
    row.m_appliedImpulse = applied;
    return row;
}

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
                    const btSolverConstraint theirRow = row;
                    const float ourResidual = kind.ours(ours.a, ours.b, row);
                    const float theirResidual = kind.theirs(theirs.a, theirs.b, theirRow);
                    EXPECT_EQ(std::bit_cast<std::uint32_t>(ourResidual),
                              std::bit_cast<std::uint32_t>(theirResidual));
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

}  // namespace
}  // namespace Engine

#endif

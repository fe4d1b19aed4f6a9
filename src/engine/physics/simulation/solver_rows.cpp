#include "engine/physics/simulation/solver_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

#if defined(__SSE2__)

namespace {

__m128 Load(const btVector3& vector) {
    return _mm_loadu_ps(vector.m_floats);
}

/// In lane 0, x, y and z of the products summed in the order of Bullet's own dot product, so that
/// the result is the same.
__m128 Dot(__m128 a, __m128 b) {
    const __m128 products = _mm_mul_ps(a, b);
    const __m128 xy = _mm_add_ss(products, _mm_shuffle_ps(products, products, 1));
    return _mm_add_ss(xy, _mm_movehl_ps(products, products));
}

/// Adds x, y and z of `change`; w, which Bullet leaves alone, stays as it was.
void AddTo(btVector3& vector, __m128 change) {
    const __m128 xyz = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    _mm_storeu_ps(vector.m_floats, _mm_add_ps(Load(vector), _mm_and_ps(change, xyz)));
}

/// What the body's velocity would change by if the row pushed it with a unit of impulse: along
/// `normal`, and about `angular`, each for the axes on which it may move.
void Push(btSolverBody& body, const btVector3& normal, const btVector3& angular, float impulse) {
    if (!body.m_originalBody) {
        return;  // It does not move.
    }
    const __m128 amount = _mm_set1_ps(impulse);
    const __m128 linear =
        _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(Load(normal), Load(body.m_invMass)), amount),
                   Load(body.m_linearFactor));
    AddTo(body.m_deltaLinearVelocity, linear);
    AddTo(body.m_deltaAngularVelocity,
          _mm_mul_ps(Load(angular), _mm_mul_ps(amount, Load(body.m_angularFactor))));
}

template <bool HasUpperLimit>
btScalar Solve(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    const float closingA = _mm_cvtss_f32(
        _mm_add_ss(Dot(Load(row.m_contactNormal1), Load(a.m_deltaLinearVelocity)),
                   Dot(Load(row.m_relpos1CrossNormal), Load(a.m_deltaAngularVelocity))));
    const float closingB = _mm_cvtss_f32(
        _mm_add_ss(Dot(Load(row.m_contactNormal2), Load(b.m_deltaLinearVelocity)),
                   Dot(Load(row.m_relpos2CrossNormal), Load(b.m_deltaAngularVelocity))));
    float change = row.m_rhs - row.m_appliedImpulse * row.m_cfm;
    change -= closingA * row.m_jacDiagABInv;
    change -= closingB * row.m_jacDiagABInv;
    const float total = row.m_appliedImpulse + change;
    if (total < row.m_lowerLimit) {
        change = row.m_lowerLimit - row.m_appliedImpulse;
        row.m_appliedImpulse = row.m_lowerLimit;
    } else if (HasUpperLimit && total > row.m_upperLimit) {
        change = row.m_upperLimit - row.m_appliedImpulse;
        row.m_appliedImpulse = row.m_upperLimit;
    } else {
        row.m_appliedImpulse = total;
    }
    Push(a, row.m_contactNormal1, row.m_angularComponentA, change);
    Push(b, row.m_contactNormal2, row.m_angularComponentB, change);
    return btScalar(double(change) * (1.0 / double(row.m_jacDiagABInv)));
}

/// What Bullet keeps of the rows' changes in a sweep: the largest square.
void KeepLargest(btScalar& largest, btScalar change) {
    largest = btMax(largest, change * change);
}

}  // namespace

btScalar SolveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return Solve<true>(a, b, row);
}

btScalar SolveLowerLimitedRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return Solve<false>(a, b, row);
}

#endif

btScalar VectorRowSolver::solveGroupCacheFriendlySetup(
    btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
    btTypedConstraint** constraints, int constraintCount, const btContactSolverInfo& info,
    btIDebugDraw* debugDrawer) {
    const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, bodyCount, manifolds, manifoldCount, constraints, constraintCount, info,
        debugDrawer);
#if defined(__SSE2__)
    setConstraintRowSolverGeneric(&SolveRow);
    setConstraintRowSolverLowerLimit(&SolveLowerLimitedRow);
#endif
    return result;
}

#if defined(__SSE2__)

btScalar VectorRowSolver::solveSingleIteration(int iteration, btCollisionObject** bodies,
                                               int bodyCount, btPersistentManifold** manifolds,
                                               int manifoldCount, btTypedConstraint** constraints,
                                               int constraintCount, const btContactSolverInfo& info,
                                               btIDebugDraw* debugDrawer) {
    // Bullet shuffles the rows, or weaves friction in among the contacts, only when asked to.
    if ((info.m_solverMode &
         (SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS)) != 0) {
        return btSequentialImpulseConstraintSolver::solveSingleIteration(
            iteration, bodies, bodyCount, manifolds, manifoldCount, constraints, constraintCount,
            info, debugDrawer);
    }
    btScalar largest = 0.0f;
    for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i) {
        const btSolverConstraint& row =
            m_tmpSolverNonContactConstraintPool[m_orderNonContactConstraintPool[i]];
        if (iteration < row.m_overrideNumSolverIterations) {
            KeepLargest(largest, Solve<true>(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                             m_tmpSolverBodyPool[row.m_solverBodyIdB], row));
        }
    }
    if (iteration >= info.m_numIterations) {
        return largest;  // Only joints that ask for more sweeps go on.
    }
    for (int i = 0; i < constraintCount; ++i) {
        btTypedConstraint& joint = *constraints[i];
        if (joint.isEnabled()) {
            const int a = getOrInitSolverBody(joint.getRigidBodyA(), info.m_timeStep);
            const int b = getOrInitSolverBody(joint.getRigidBodyB(), info.m_timeStep);
            joint.solveConstraintObsolete(m_tmpSolverBodyPool[a], m_tmpSolverBodyPool[b],
                                          info.m_timeStep);
        }
    }
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        const btSolverConstraint& row =
            m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[i]];
        KeepLargest(largest, Solve<false>(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                          m_tmpSolverBodyPool[row.m_solverBodyIdB], row));
    }
    // Friction holds at most in proportion to the push of its contact in this sweep.
    for (int i = 0; i < m_tmpSolverContactFrictionConstraintPool.size(); ++i) {
        btSolverConstraint& row =
            m_tmpSolverContactFrictionConstraintPool[m_orderFrictionConstraintPool[i]];
        const btScalar push =
            m_tmpSolverContactConstraintPool[row.m_frictionIndex].m_appliedImpulse;
        if (push > btScalar(0)) {
            row.m_lowerLimit = -(row.m_friction * push);
            row.m_upperLimit = row.m_friction * push;
            KeepLargest(largest, Solve<true>(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                             m_tmpSolverBodyPool[row.m_solverBodyIdB], row));
        }
    }
    for (int i = 0; i < m_tmpSolverContactRollingFrictionConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverContactRollingFrictionConstraintPool[i];
        const btScalar push =
            m_tmpSolverContactConstraintPool[row.m_frictionIndex].m_appliedImpulse;
        if (push > btScalar(0)) {
            btScalar most = row.m_friction * push;
            if (most > row.m_friction) {
                most = row.m_friction;
            }
            row.m_lowerLimit = -most;
            row.m_upperLimit = most;
            KeepLargest(largest, Solve<true>(m_tmpSolverBodyPool[row.m_solverBodyIdA],
                                             m_tmpSolverBodyPool[row.m_solverBodyIdB], row));
        }
    }
    return largest;
}

#endif

}  // namespace Engine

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

/// A body's velocity changes, held in registers over the rows that it shares with one other body
/// and written back after them.
class HeldBody {
public:
    explicit HeldBody(btSolverBody& body)
        : _body(body),
          _moves(body.m_originalBody != nullptr),
          _linear(Load(body.m_deltaLinearVelocity)),
          _angular(Load(body.m_deltaAngularVelocity)),
          _invMass(Load(body.m_invMass)),
          _linearFactor(Load(body.m_linearFactor)),
          _angularFactor(Load(body.m_angularFactor)) {}

    __m128 Linear() const { return _linear; }
    __m128 Angular() const { return _angular; }

    /// What the body's velocity would change by if the row pushed it with `amount` (in every
    /// lane) of impulse: along `normal`, and about `angular`, each for the axes on which it may
    /// move. x, y and z change; w, which Bullet leaves alone, stays as it was.
    void Push(const btVector3& normal, const btVector3& angular, __m128 amount) {
        if (!_moves) {
            return;  // It does not move.
        }
        const __m128 xyz = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
        const __m128 linear =
            _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(Load(normal), _invMass), amount), _linearFactor);
        _linear = _mm_add_ps(_linear, _mm_and_ps(linear, xyz));
        const __m128 turn = _mm_mul_ps(Load(angular), _mm_mul_ps(amount, _angularFactor));
        _angular = _mm_add_ps(_angular, _mm_and_ps(turn, xyz));
    }

    void Store() const {
        if (_moves) {
            _mm_storeu_ps(_body.m_deltaLinearVelocity.m_floats, _linear);
            _mm_storeu_ps(_body.m_deltaAngularVelocity.m_floats, _angular);
        }
    }

private:
    btSolverBody& _body;
    bool _moves;
    __m128 _linear;
    __m128 _angular;
    __m128 _invMass;
    __m128 _linearFactor;
    __m128 _angularFactor;
};

template <bool HasUpperLimit>
btScalar Solve(HeldBody& a, HeldBody& b, const btSolverConstraint& row) {
    const float closingA =
        _mm_cvtss_f32(_mm_add_ss(Dot(Load(row.m_contactNormal1), a.Linear()),
                                 Dot(Load(row.m_relpos1CrossNormal), a.Angular())));
    const float closingB =
        _mm_cvtss_f32(_mm_add_ss(Dot(Load(row.m_contactNormal2), b.Linear()),
                                 Dot(Load(row.m_relpos2CrossNormal), b.Angular())));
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
    const __m128 amount = _mm_set1_ps(change);
    a.Push(row.m_contactNormal1, row.m_angularComponentA, amount);
    b.Push(row.m_contactNormal2, row.m_angularComponentB, amount);
    return btScalar(double(change) * (1.0 / double(row.m_jacDiagABInv)));
}

template <bool HasUpperLimit>
btScalar SolveAlone(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    HeldBody first(a);
    if (&a == &b) {
        const btScalar residual = Solve<HasUpperLimit>(first, first, row);
        first.Store();
        return residual;
    }
    HeldBody second(b);
    const btScalar residual = Solve<HasUpperLimit>(first, second, row);
    first.Store();
    second.Store();
    return residual;
}

/// Visits rows in the given order, each as `solve(row, a, b)`. The rows of a joint, or of one
/// pair's contacts, follow each other between the same two bodies, which stay in registers for
/// as long as that lasts.
template <class RowAt, class Solve>
void SweepRuns(int count, btAlignedObjectArray<btSolverBody>& bodies, RowAt rowAt, Solve solve) {
    for (int i = 0; i < count;) {
        btSolverConstraint& first = rowAt(i);
        const int idA = first.m_solverBodyIdA;
        const int idB = first.m_solverBodyIdB;
        HeldBody a(bodies[idA]);
        if (idA == idB) {  // Both sides see each other's pushes at once.
            solve(first, a, a);
            a.Store();
            ++i;
            continue;
        }
        HeldBody b(bodies[idB]);
        solve(first, a, b);
        for (++i; i < count; ++i) {
            btSolverConstraint& row = rowAt(i);
            if (row.m_solverBodyIdA != idA || row.m_solverBodyIdB != idB) {
                break;
            }
            solve(row, a, b);
        }
        a.Store();
        b.Store();
    }
}

/// What Bullet keeps of the rows' changes in a sweep: the largest square.
void KeepLargest(btScalar& largest, btScalar change) {
    largest = btMax(largest, change * change);
}

}  // namespace

btScalar SolveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return SolveAlone<true>(a, b, row);
}

btScalar SolveLowerLimitedRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    return SolveAlone<false>(a, b, row);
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
    SweepRuns(
        m_tmpSolverNonContactConstraintPool.size(), m_tmpSolverBodyPool,
        [&](int i) -> btSolverConstraint& {
            return m_tmpSolverNonContactConstraintPool[m_orderNonContactConstraintPool[i]];
        },
        [&](const btSolverConstraint& row, HeldBody& a, HeldBody& b) {
            if (iteration < row.m_overrideNumSolverIterations) {
                KeepLargest(largest, Solve<true>(a, b, row));
            }
        });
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
    SweepRuns(
        m_tmpSolverContactConstraintPool.size(), m_tmpSolverBodyPool,
        [&](int i) -> btSolverConstraint& {
            return m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[i]];
        },
        [&](const btSolverConstraint& row, HeldBody& a, HeldBody& b) {
            KeepLargest(largest, Solve<false>(a, b, row));
        });
    // Friction holds at most in proportion to the push of its contact in this sweep.
    SweepRuns(
        m_tmpSolverContactFrictionConstraintPool.size(), m_tmpSolverBodyPool,
        [&](int i) -> btSolverConstraint& {
            return m_tmpSolverContactFrictionConstraintPool[m_orderFrictionConstraintPool[i]];
        },
        [&](btSolverConstraint& row, HeldBody& a, HeldBody& b) {
            const btScalar push =
                m_tmpSolverContactConstraintPool[row.m_frictionIndex].m_appliedImpulse;
            if (push > btScalar(0)) {
                row.m_lowerLimit = -(row.m_friction * push);
                row.m_upperLimit = row.m_friction * push;
                KeepLargest(largest, Solve<true>(a, b, row));
            }
        });
    SweepRuns(
        m_tmpSolverContactRollingFrictionConstraintPool.size(), m_tmpSolverBodyPool,
        [&](int i) -> btSolverConstraint& {
            return m_tmpSolverContactRollingFrictionConstraintPool[i];
        },
        [&](btSolverConstraint& row, HeldBody& a, HeldBody& b) {
            const btScalar push =
                m_tmpSolverContactConstraintPool[row.m_frictionIndex].m_appliedImpulse;
            if (push > btScalar(0)) {
                btScalar most = row.m_friction * push;
                if (most > row.m_friction) {
                    most = row.m_friction;
                }
                row.m_lowerLimit = -most;
                row.m_upperLimit = most;
                KeepLargest(largest, Solve<true>(a, b, row));
            }
        });
    return largest;
}

#endif

}  // namespace Engine

#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace Engine {

/// Bullet's constraint solver, which sweeps its rows four lanes at a time where the processor can,
/// and so in a fifth fewer instructions. Bullet's package comes with rows for plain numbers only.
class VectorRowSolver final : public btSequentialImpulseConstraintSolver {
protected:
#if defined(__SSE2__)
    /// One sweep over every row, in Bullet's order and to the same result, but with the rows
    /// worked out in place rather than called one by one through a pointer.
    btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int bodyCount,
                                  btPersistentManifold** manifolds, int manifoldCount,
                                  btTypedConstraint** constraints, int constraintCount,
                                  const btContactSolverInfo& info,
                                  btIDebugDraw* debugDrawer) override;
#endif

    /// Bullet chooses its own rows again here, before every sweep.
    btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int bodyCount,
                                          btPersistentManifold** manifolds, int manifoldCount,
                                          btTypedConstraint** constraints, int constraintCount,
                                          const btContactSolverInfo& info,
                                          btIDebugDraw* debugDrawer) override;
};

#if defined(__SSE2__)
/// One sweep over one row of the constraint solver: the impulse that it adds to both bodies, kept
/// within the row's limits. It gives, to the last bit, what Bullet's own row gives, and returns the
/// same: the change of impulse over the row's effective mass.
btScalar SolveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row);
/// The same for a row with no upper limit, as a contact's push.
btScalar SolveLowerLimitedRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row);
#endif

}  // namespace Engine

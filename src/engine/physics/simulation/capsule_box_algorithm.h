#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

namespace Engine {

/// The contacts of a capsule against a box, in closed form from the nearest points of their cores:
/// where the capsule comes nearest, and at both ends of its core, so that a capsule that lies
/// along a box rests on two points at once. Bullet's general search takes over where the cores
/// meet.
class CapsuleBoxAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                        const btCollisionObjectWrapper* first,
                        const btCollisionObjectWrapper* second,
                        btConvexPenetrationDepthSolver& depthSolver);
    ~CapsuleBoxAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* first,
                          const btCollisionObjectWrapper* second, const btDispatcherInfo& info,
                          btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1.0f;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    struct CreateFunc final : btCollisionAlgorithmCreateFunc {
        explicit CreateFunc(btConvexPenetrationDepthSolver& solver) : depthSolver(solver) {}
        btCollisionAlgorithm* CreateCollisionAlgorithm(
            btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
            const btCollisionObjectWrapper* second) override;

        btConvexPenetrationDepthSolver& depthSolver;
    };

private:
    btPersistentManifold* _manifold = nullptr;
    btConvexConvexAlgorithm _search;  ///< For cores that meet, on the same manifold.
};

}  // namespace Engine

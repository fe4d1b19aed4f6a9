#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/convex.h"
#include "engine/physics/simulation/nearby_colliders.h"

namespace Engine {

struct MoveMemory;

/// Works out one move of a character. The capsule advances in steps too short to pass through
/// anything, and after each is pushed back out: up from the ground, sideways from the rest.
class CapsuleMover {
public:
    CapsuleMover(const CapsuleCollider& character, float stepOffset, MoveMemory& memory);

    /// Gives how far the capsule really gets.
    Vec3 Move(Vec3 motion);
    bool IsGrounded() const { return _isGrounded; }

    struct Obstacle {
        const Convex* shape;
        bool isScenery;
        float toleratedDepth;  ///< What has walked into the capsule does not push it away.
    };

private:
    Vec3 Center() const { return _capsule.GetSolid().center; }
    void SetCenter(Vec3 center) { _capsule.SetPose(center, Quat::Identity); }
    bool IsOwn(const Collider& collider) const;
    bool IsGround(const Contact& contact) const;
    /// Lists what is within reach. False if the capsule is stuck in scenery.
    bool FindObstacles(float reach);
    /// Goes to the nearest free place on this side of every wall that it is not in.
    void Escape();
    /// False if it stays wedged.
    bool PushOut();

    const CapsuleCollider& _character;
    float _stepOffset;
    NearbyColliders& _nearby;
    LayerMask _layers;
    Convex& _capsule;
    std::vector<Obstacle>& _obstacles;
    bool _isGrounded = false;
};

/// What a character's moves keep from one to the next.
struct MoveMemory {
    NearbyColliders nearby;
    std::optional<Convex> capsule;                  ///< Posed afresh by each move.
    std::vector<CapsuleMover::Obstacle> obstacles;  ///< Listed afresh by each move.
};

}  // namespace Engine

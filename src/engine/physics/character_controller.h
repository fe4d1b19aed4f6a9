#pragma once

#include <memory>

#include "engine/physics/collider.h"

namespace Engine {

struct MoveMemory;

/// An upright capsule that goes where `Move` sends it and slides along whatever its layer collides
/// with. Scenery that turns solid round it pushes it out; other characters only stand in its way.
/// To put it elsewhere, set its transform.
///
/// Moves made in fixed steps would judder on screen. So the child named as "smoothed", which should
/// hold the model and whatever a camera follows, glides from each step's position to the next.
class CharacterController final : public CapsuleCollider, public IColliderCarrier {
public:
    CharacterController();
    ~CharacterController() override;

    void Describe(Fields& fields) override;

    /// Moves by `motion`, in metres, as far as it can. Does nothing while disabled.
    void Move(Vec3 motion);
    /// Moves for `Time::Delta()` at the level part of `velocity`, and falls.
    void SimpleMove(Vec3 velocity);
    /// Whether the last move pressed it against the ground.
    bool IsGrounded() const { return _isGrounded; }

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    /// True if it was pressed against the ground.
    bool Advance(Vec3 motion);

    float _stepOffset = 0.15f;  ///< What touches it no higher than this is ground, and is climbed.
    Handle<Transform> _smoothed;

    bool _isGrounded = false;
    float _fallSpeed = 0.0f;
    Vec3 _smoothedRest;
    Vec3 _moveStart;  ///< Where the moves made at `_moveTime` began and ended.
    Vec3 _moveEnd;
    double _moveTime = -1.0;
    std::unique_ptr<MoveMemory> _memory;
};

}  // namespace Engine

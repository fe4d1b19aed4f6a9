/*
 * Reads and checks a bone's joint limits, and on waking records the parent body and rest rotation
 * from which BodyProxy later builds the joint.
 */
#include "engine/physics/ragdoll_bone.h"

namespace Engine {
namespace {

/// Near a quarter turn about y, the other two axes can no longer be told apart.
constexpr float MaxTwist = 85.0f;

}  // namespace

RagdollBone::RagdollBone() {
    SetKinematic(true);
}

void RagdollBone::Describe(Fields& fields) {
    Rigidbody::Describe(fields);
    fields("min", _minAngles);
    fields("max", _maxAngles);
    fields("limp", _limpAngles);
    fields("stiffness", _stiffness);
    const Vec3 range = _maxAngles - _minAngles;
    // Equal limits pass, and leave the joint no play about that axis.
    if (range.x < 0.0f || range.y < 0.0f || range.z < 0.0f) {
        throw DataError("must not be less than min").Within("max");
    }
    if (_minAngles.y < -MaxTwist || _maxAngles.y > MaxTwist) {
        throw DataError(Format("a joint turns at most {0} degrees about y", MaxTwist));
    }
}

void RagdollBone::Awake() {
    if (const Transform* parent = GetTransform().Parent()) {
        _parentBody = parent->GetComponentInParent<Rigidbody>();
    }
    if (_parentBody) {
        // Parent first, inverted: with the parent at 30 degrees about y and the bone at 50, this
        // keeps 20.
        _restRotation =
            _parentBody->GetTransform().Rotation().Inverse() * GetTransform().Rotation();
    }
}

}  // namespace Engine

#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Where a camera is and how much it sees.
struct CameraPose {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60.0f;  ///< Vertical, in degrees.
};

/// A virtual camera: it draws nothing, but tells the `CameraBrain` where the real one should be.
/// The enabled rig of the highest priority is live; among equals, the one enabled last. A rig moves
/// its own transform after its targets; without targets it stays wherever it is put.
class CameraRig final : public Component {
public:
    /// How much of the follow target's rotation turns the offset.
    enum class Binding { World, Yaw, Target };
    enum class Aim {
        LookAt,      ///< At the look-at target, if there is one.
        WithTarget,  ///< The way the follow target faces: first person.
    };

    void Describe(Fields& fields) override;

    int Priority() const { return _priority; }
    Transform* Follow() const { return _follow.Get(); }
    Transform* LookAt() const { return _lookAt.Get(); }
    /// A new target is taken up without damping.
    void SetFollow(Transform* target);
    void SetLookAt(Transform* target);
    /// Seconds that the brain takes to come over to this rig; empty leaves it to the brain.
    std::optional<float> BlendTime() const { return _blendTime; }

    /// Its transform and lens, shaken by the `CameraNoise` on its object.
    CameraPose Pose() const;
    /// Goes after its targets. The engine calls this once a frame, after `LateUpdate`.
    void Track(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Where it would like to be, `swing` degrees round the follow target from its offset.
    Vec3 WantedPosition(float swing) const;
    /// The smallest swing that leaves it nearly all of its distance, or else the roomiest.
    float FindSwing() const;
    Vec3 KeepClear(Vec3 position) const;

    int _priority = 10;
    float _fieldOfView = 60.0f;
    std::optional<float> _blendTime;
    Handle<Transform> _follow;
    Vec3 _offset;
    Binding _binding = Binding::Target;
    float _damping = 0.0f;    ///< Seconds to make up nearly all of a lag.
    LayerMask _obstacles;     ///< It stays on the follow target's side of these.
    bool _seeksRoom = false;  ///< It swings round a new target rather than be pushed up close.
    Aim _aim = Aim::LookAt;
    Handle<Transform> _lookAt;
    Vec3 _lookOffset;   ///< In world space.
    float _pan = 0.0f;  ///< Degrees that it looks to the right of the look-at target.
    float _aimDamping = 0.0f;

    float _swing = 0.0f;
    bool _isSettled = false;  ///< False until it has caught up with its present targets.
};

}  // namespace Engine

/*
 * Moves a rig after its targets and works out the pose it shows. Tracking first places the rig and
 * then turns it, since the look direction starts from the place just reached. A new target or an
 * enable clears a shared flag, and the next track then goes the whole way at once. The shake is
 * added when the pose is asked for and is not written to the transform, so it does not feed back
 * into the damping.
 */
#include "engine/render/cameras/camera_rig.h"

#include <utility>

#include "engine/physics/physics.h"
#include "engine/render/cameras/camera_director.h"
#include "engine/render/cameras/camera_noise.h"

namespace Engine {
namespace {

/// The room that a rig keeps from obstacles, in metres.
constexpr float Clearance = 0.2f;
// Tried in this order, so that a small turn to either side comes before a wider one.
constexpr float Swings[] = {0, -30, 30, -60, 60, -90, 90, -120, 120, -150, 150, 180};
constexpr float EnoughRoom = 0.8f;  ///< As a share of the offset.

/// The share of a lag to make up now, if 99 percent of it is to go in `damping` seconds.
float CatchUp(float damping, float deltaTime) {
    // The result does not hang on the frame rate: with a damping of 1, one step of 0.5 s leaves
    // 0.1 of the lag and two leave 0.01. Zero damping must not reach the division.
    return damping > 0.0f ? 1.0f - std::pow(0.01f, deltaTime / damping) : 1.0f;
}

}  // namespace

void CameraRig::Describe(Fields& fields) {
    fields("priority", _priority);
    fields("fieldOfView", _fieldOfView);
    fields("blendTime", _blendTime);
    fields("follow", _follow);
    fields("offset", _offset);
    fields("binding", _binding);
    fields("damping", _damping);
    fields("obstacles", _obstacles);
    fields("seeksRoom", _seeksRoom);
    fields("aim", _aim);
    fields("lookAt", _lookAt);
    fields("lookOffset", _lookOffset);
    fields("pan", _pan);
    fields("aimDamping", _aimDamping);
}

void CameraRig::SetFollow(Transform* target) {
    // Setting the same target again keeps the damping.
    _isSettled &= _follow == target;
    _follow = target;
}

void CameraRig::SetLookAt(Transform* target) {
    _isSettled &= _lookAt == target;
    _lookAt = target;
}

CameraPose CameraRig::Pose() const {
    CameraPose pose{GetTransform().Position(), GetTransform().Rotation(), _fieldOfView};
    if (const auto* noise = GetComponent<CameraNoise>(); noise && noise->IsEnabled()) {
        pose.position += pose.rotation * noise->PositionOffset();
        pose.rotation = pose.rotation * noise->RotationOffset();
    }
    return pose;
}

void CameraRig::Track(float deltaTime) {
    const bool isDamped = std::exchange(_isSettled, true);
    Transform& transform = GetTransform();
    if (_follow) {
        // The swing is chosen on a fresh start and then kept, so the rig does not change sides
        // while it follows.
        if (!isDamped && _seeksRoom) {
            _swing = FindSwing();
        }
        const float share = isDamped ? CatchUp(_damping, deltaTime) : 1.0f;
        // The blended place is what gets checked, as it may lie behind an obstacle even when the
        // wanted one is clear.
        transform.SetPosition(KeepClear(Lerp(transform.Position(), WantedPosition(_swing), share)));
    }

    std::optional<Quat> rotation;
    if (_aim == Aim::WithTarget && _follow) {
        rotation = _follow->Rotation();
    } else if (_aim == Aim::LookAt && _lookAt) {
        const Vec3 direction = _lookAt->Position() + _lookOffset - transform.Position();
        const bool isInsideTarget = direction.Length() < 1e-3f;
        rotation = isInsideTarget ? _lookAt->Rotation() : Quat::LookRotation(direction);
        rotation = Quat::Euler(0.0f, _pan, 0.0f) * *rotation;
    }
    if (rotation) {
        const float share = isDamped ? CatchUp(_aimDamping, deltaTime) : 1.0f;
        transform.SetRotation(share < 1.0f ? Slerp(transform.Rotation(), *rotation, share)
                                           : *rotation);
    }
}

void CameraRig::OnEnable() {
    _isSettled = false;
    CameraDirector::Get()._rigs.push_back(this);
}

void CameraRig::OnDisable() {
    std::erase(CameraDirector::Get()._rigs, this);
}

Vec3 CameraRig::WantedPosition(float swing) const {
    Quat turn;
    if (_binding == Binding::Target) {
        turn = _follow->Rotation();
    } else if (_binding == Binding::Yaw) {
        turn = Quat::Euler(0.0f, _follow->EulerAngles().y, 0.0f);
    }
    // The swing comes after the binding and turns about the world's vertical, so it keeps the
    // height of the offset.
    return _follow->Position() + Quat::Euler(0.0f, swing, 0.0f) * (turn * _offset);
}

float CameraRig::FindSwing() const {
    float roomiest = 0.0f;
    float mostRoom = 0.0f;
    for (const float swing : Swings) {
        const float room = Distance(_follow->Position(), KeepClear(WantedPosition(swing)));
        // An offset of 5 m asks for 4 m of room.
        if (room >= EnoughRoom * _offset.Length()) {
            return swing;
        }
        if (room > mostRoom) {
            roomiest = swing;
            mostRoom = room;
        }
    }
    return roomiest;
}

Vec3 CameraRig::KeepClear(Vec3 position) const {
    if (_obstacles == LayerMask{}) {
        return position;
    }
    const Ray way{_follow->Position(), (position - _follow->Position()).Normalized()};
    float distance = Distance(way.origin, position);
    // A sweep misses what the target is already close to; the ray does not.
    if (const auto hit = Physics::Raycast(way, distance, _obstacles, TriggerInteraction::Ignore)) {
        // A hit at 1 m gives 0.8 m. One at 0.3 m gives 0.15 m, where taking off the clearance
        // would leave 0.1 m.
        distance = std::max(hit->distance - Clearance, hit->distance * 0.5f);
    }
    // The sweep goes no further than the ray has allowed, so it can only shorten the way.
    if (const auto hit = Physics::Cast(Physics::Sphere(way.origin, Clearance), way.direction,
                                       distance, _obstacles, TriggerInteraction::Ignore)) {
        distance = hit->distance;
    }
    return way.PointAt(distance);
}

}  // namespace Engine

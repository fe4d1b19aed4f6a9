/*
 * Three components that drive the transform of their own object. ConstantRotator turns it on each
 * Update, LookAtCamera waits for the director to report a camera update, and MoveFollower is
 * called on all three ticks but acts on the chosen one alone.
 */
#include "gameplay/feedback/motion_components.h"

#include "engine/core/time.h"
#include "engine/render/cameras/camera_director.h"

namespace Game {
namespace {

constexpr float LOWEST_FOLLOWED_HEIGHT = -0.01f;

}  // namespace

void ConstantRotator::Describe(Engine::Fields& fields) {
    fields("speed", _speed);
    fields("rotateAxis", _rotateAxis);
}

void ConstantRotator::Update() {
    Engine::Transform& transform = GetTransform();
    const Quat turn = Quat::AngleAxis(_speed * Engine::Time::Delta(), _rotateAxis);
    // Multiplying on the right turns about the object's own axis. Normalizing keeps rounding
    // errors from building up over the frames.
    transform.SetLocalRotation((transform.LocalRotation() * turn).Normalized());
}

void LookAtCamera::OnEnable() {
    Engine::CameraDirector::Get().OnCameraUpdated.Subscribe(
        this, [this](Engine::CameraBrain& brain) { Face(brain.GetTransform().Position()); });
}

void LookAtCamera::OnDisable() {
    Engine::CameraDirector::Get().OnCameraUpdated.Unsubscribe(this);
}

void LookAtCamera::Face(Vec3 cameraPosition) {
    Engine::Transform& transform = GetTransform();
    transform.LookAt(cameraPosition);
    if (_isReverse) {
        // Multiplied on the left, the half turn is about the parent's vertical axis.
        transform.SetLocalRotation(Quat::Euler(0.0f, -180.0f, 0.0f) * transform.LocalRotation());
    }
}

void MoveFollower::Describe(Engine::Fields& fields) {
    fields("isActive", _isActive);
    fields("target", _target);
    fields("updateType", _updateType);
    fields("freezeAxis", _freezeAxis);
    fields("hasBounds", _hasBounds);
    fields("bounds", _bounds);
}

void MoveFollower::Follow(UpdateType tick) {
    if (tick != _updateType || !_isActive || !_target ||
        _target->Position().y < LOWEST_FOLLOWED_HEIGHT) {
        return;
    }
    const Vec3 target = _target->Position();
    Vec3 position = GetTransform().Position();
    if (!_freezeAxis.x) {
        position.x = _hasBounds ? Range::Clamp(_bounds, target.x) : target.x;
    }
    if (!_freezeAxis.y && target.y >= 0.0f) {
        position.y = target.y;
    }
    if (!_freezeAxis.z) {
        position.z = target.z;
    }
    GetTransform().SetPosition(position);
}

}  // namespace Game

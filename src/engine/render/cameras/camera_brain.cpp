/*
 * Moves the camera to the live rig's pose, easing over from the last shown pose when the rig
 * changes. `CameraDirector` calls `Show` once a frame on the brains that `OnEnable` has listed;
 * the pose kept in `_shown` is where the next blend starts.
 */
#include "engine/render/cameras/camera_brain.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/cameras/camera_director.h"

namespace Engine {
namespace {

CameraPose Mix(const CameraPose& from, const CameraPose& to, float progress) {
    // Eases in and out: a progress of 0.25 gives 0.0625 * 2.5, about 0.16.
    const float eased = progress * progress * (3.0f - 2.0f * progress);
    // Pitch, yaw and roll go apart, or the horizon would tilt on the way.
    const Vec3 start = from.rotation.EulerAngles();
    const Vec3 end = to.rotation.EulerAngles();
    const Vec3 turn{DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y),
                    DeltaAngle(start.z, end.z)};
    return {Lerp(from.position, to.position, eased), Quat::Euler(start + turn * eased),
            Lerp(from.fieldOfView, to.fieldOfView, eased)};
}

}  // namespace

void CameraBrain::OnEnable() {
    CameraDirector::Get()._brains.emplace_back(this);
}

void CameraBrain::OnDisable() {
    std::erase(CameraDirector::Get()._brains, this);
    Show(nullptr);
}

void CameraBrain::Show(CameraRig* rig) {
    if (!rig) {
        _live = nullptr;
        _shown.reset();
        _blend.reset();
        return;
    }
    if (_live != rig) {
        _live = rig;
        const float duration = rig->BlendTime().value_or(_blendTime);
        // Starts from the pose last shown, even one in mid-blend, so a new blend does not jump.
        _blend = _shown ? std::optional(Blend{*_shown, duration}) : std::nullopt;
    }

    CameraPose pose = rig->Pose();
    if (_blend) {
        _blend->elapsed += Time::UnscaledDelta();
        // A duration of 0 fails this test, so nothing is divided by 0 and the rig is cut to.
        if (_blend->elapsed < _blend->duration) {
            pose = Mix(_blend->from, pose, _blend->elapsed / _blend->duration);
        } else {
            _blend.reset();
        }
    }
    _shown = pose;
    GetTransform().SetPose(pose.position, pose.rotation);
    if (Camera* camera = GetComponent<Camera>()) {
        camera->SetFieldOfView(pose.fieldOfView);
    }
}

}  // namespace Engine

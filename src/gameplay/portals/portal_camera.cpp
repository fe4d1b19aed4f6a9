/*
 * Moves the portal view in two ways, straight to a given pose or along a spline. Each move returns
 * its tween, so the caller can attach the next stage or cut the flight short. The spline follower
 * is enabled only for the spline stage, and callers stop it before the last straight move.
 */
#include "gameplay/portals/portal_camera.h"

#include "engine/render/cameras/spline.h"
#include "engine/scene/tweens.h"

namespace Game {

void PortalCamera::Describe(Engine::Fields& fields) {
    fields.Required("splinePositioner", _splinePositioner);
    fields("moveToEnterPointDuration", _moveToEnterPointDuration);
    fields("moveToExitPointDuration", _moveToExitPointDuration);
}

void PortalCamera::Hide() {
    StopFollowing();
    GetObject().SetActive(false);
    // Rewinds to the start of the path, so no fraction is left over from this flight.
    Follow(0.0f);
}

void PortalCamera::Place(const Engine::Transform& playerCamera) {
    GetTransform().SetPose(playerCamera.Position(), playerCamera.Rotation());
}

Engine::Tween PortalCamera::MoveToEnterPoint(const Engine::Transform& point) {
    return MoveTo(point, _moveToEnterPointDuration);
}

Engine::Tween PortalCamera::MoveToExitPoint(const Engine::Transform& point) {
    return MoveTo(point, _moveToExitPointDuration);
}

Engine::Tween PortalCamera::StartFollowSpline(Engine::Spline& path) {
    // The path is set before the follower is enabled, so that it does not start on an earlier
    // flight's spline.
    _splinePositioner->SetSpline(&path);
    _splinePositioner->SetEnabled(true);
    // Linear easing keeps fraction and time in step: a quarter of the duration gives 0.25.
    return Engine::TweenValue(*this, 0.0f, 1.0f, FOLLOW_DURATION,
                              [this](float value) { Follow(value); })
        .SetEase(Engine::Ease::Linear);
}

Engine::Tween PortalCamera::MoveTo(const Engine::Transform& point, float duration) {
    // The turn is joined to the move, so both run side by side over the same duration.
    return Engine::Sequence(*this)
        .Append(Engine::Tweens::Move(GetTransform(), point.Position(), duration))
        .Join(Engine::Tweens::Rotate(GetTransform(), point.Rotation(), duration));
}

}  // namespace Game

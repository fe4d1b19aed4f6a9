/*
 * Drives the portal camera from the keyboard, without PortalsTransition, so the player's unit
 * stays where it is. Flying in hides the hands and the player's camera, and Finish leads to Land,
 * which shows them again at the exit. The legs do not follow on from one another: each has to be
 * started by itself.
 */
#include "gameplay/portals/portal_path_preview.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace Game {

void PortalPathPreview::Describe(Engine::Fields& fields) {
    fields.Required("currentPortal", _currentPortal);
    fields.Required("portalCamera", _portalCamera);
    fields.Required("playerCamera", _playerCamera);
    fields.Required("hands", _hands);
}

void PortalPathPreview::Update() {
    const Engine::Input& input = Engine::Input::Get();
    if (input.WasKeyPressed(Engine::Key::UpArrow) && _currentPortal->IsPlayerLookingInPortal()) {
        FlyIn();
    }
    if (input.WasKeyPressed(Engine::Key::DownArrow)) {
        FlyOut();
    }
}

void PortalPathPreview::FlyIn() {
    _hands->SetActive(false);
    _playerCamera->SetActive(false);
    _portalCamera->Show();
    // The player's camera is already inactive here, but its transform still gives the pose to
    // start from.
    _portalCamera->Place(_playerCamera->GetTransform());
    _portalCamera->MoveToEnterPoint(_currentPortal->EnterPoint())
        .SetOwner(*this)
        .OnComplete([this] { _currentPortal->ExitPortal().SwitchTubesToExit(); });
}

void PortalPathPreview::FlyOut() {
    _portalCamera->Show();
    _portalCamera->StartFollowSpline(_currentPortal->ExitPortal().ExitSpline());
    // A second tween with the same length and easing as the camera's, which logs the fraction as
    // it goes.
    Engine::TweenValue(*this, 0.0f, 1.0f, PortalCamera::FOLLOW_DURATION, [](float value) {
        Engine::Log::Info(Engine::ToText(value));
    }).SetEase(Engine::Ease::Linear);
}

void PortalPathPreview::Finish() {
    // The follower is switched off first, so that only the straight move steers the camera.
    _portalCamera->StopFollowing();
    _portalCamera->MoveToExitPoint(_currentPortal->ExitPortal().ExitPoint())
        .SetOwner(*this)
        .OnComplete([this] { Land(); });
}

void PortalPathPreview::Land() {
    Portal& exit = _currentPortal->ExitPortal();
    exit.SwitchTubesToEnter();
    const Vec3 arrival = exit.ExitPoint().Position();
    // The exit point is at camera height, so the hands are set down at zero: (4, 1.7, 9) becomes
    // (4, 0, 9).
    _hands->GetTransform().SetPose({arrival.x, 0.0f, arrival.z}, exit.ExitPoint().Rotation());
    _hands->SetActive(true);
    _portalCamera->Hide();
    _playerCamera->SetActive(true);
}

}  // namespace Game

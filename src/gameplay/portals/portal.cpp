/*
 * Watches, frame by frame, for a player who is near the activation point and looks towards the
 * entrance, then raises PortalEnter with itself as the argument. The transit is run by the
 * listener, PortalsTransition, which switches the tubes and deactivates both ends meanwhile.
 */
#include "gameplay/portals/portal.h"

#include "flow/audio/audio_controller.h"
#include "gameplay/gameplay_events.h"
#include "gameplay/portals/portal_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_service.h"

namespace Game {
namespace {

Vec3 Flat(Vec3 vector) {
    return {vector.x, 0.0f, vector.z};
}

}  // namespace

void TransitionPortalData::Describe(Engine::Fields& fields) {
    fields.Required("transitionMovePoint", transitionMovePoint);
    fields("spline", spline);
    fields.Required("tube", tube);
}

void Portal::Describe(Engine::Fields& fields) {
    fields.Required("enterData", _enterData);
    fields.Required("exitData", _exitData);
    fields("activationDistance", _activationDistance);
    fields.Required("activationPoint", _activationPoint);
    fields.Required("exitPortal", _exitPortal);
}

void Portal::Update() {
    // The checks below look the player up by id, so they need a player to exist. The transit test
    // keeps other portals from firing during a flight.
    if (!_isActive || !_services->player.HasPlayer() || !_services->portals.IsEnabled() ||
        _services->portals.IsTransitioning()) {
        return;
    }
    // Height does not count: a player 0.6 and 0.5 away along the floor and 2 above is at 0.78,
    // within the default distance of 1.
    const float distance = Flat(GetPlayerPosition() - _activationPoint->Position()).Length();
    if (distance < _activationDistance && IsPlayerLookingInPortal()) {
        Teleport();
    }
}

// The resting state, set on Awake and restored after a transit. Either switch leaves one tube
// shown and the other hidden.
void Portal::SwitchTubesToEnter() {
    _exitData.tube->SetActive(false);
    _enterData.tube->SetActive(true);
}

void Portal::SwitchTubesToExit() {
    _exitData.tube->SetActive(true);
    _enterData.tube->SetActive(false);
}

bool Portal::IsPlayerLookingInPortal() const {
    const Vec3 toEntrance = Flat(EnterPoint().Position() - GetPlayerPosition());
    const Quat rotation = _services->rotation.GetRotation(_services->player.PlayerId());
    // Right on the entrance the direction has no length and so no usable angle, and standing there
    // counts as looking in.
    const bool isInEntrance = toEntrance.Length() <= 0.00001f;
    return isInEntrance || Angle(toEntrance, rotation * Vec3::Forward) < ANGLE_THRESHOLD;
}

Vec3 Portal::GetPlayerPosition() const {
    return _services->navigation.GetPosition(_services->player.PlayerId());
}

void Portal::Teleport() {
    _services->events.PortalEnter.Execute(*this);
    _services->audio.PlayOneShot(AudioType::Teleport);
}

}  // namespace Game

/*
 * Runs a transit as a chain of three camera flights: to the entrance, along the exit's spline, and
 * on to the exit point. Each flight starts the next stage when it completes. The unit itself is
 * moved between the first two, hidden until the end. However a transit finishes, whether by
 * arrival, death or Disable, it passes through EndTransit, which puts back the cameras, portals
 * and skin and clears _isTransitioning.
 */
#include "gameplay/portals/portals_transition.h"

#include <utility>

#include "engine/physics/physics.h"
#include "gameplay/gameplay_events.h"
#include "gameplay/portals/portal.h"
#include "gameplay/portals/portal_camera.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_behaviour_service.h"
#include "units/player/player_service.h"
#include "units/skins/skin_services.h"
#include "units/status/unit_invisible_service.h"

namespace Game {
namespace {

/// Whoever happens to stand there is no floor.
Vec3 FloorUnder(Vec3 point) {
    const Engine::LayerMask units = Engine::LayerMask::Of({"Player", "Enemy", "Ghost", "Ragdoll"});
    // Triggers are ignored, so a volume such as a WaterTrigger is not taken for ground.
    const auto hit = Engine::Physics::Raycast({point, -Vec3::Up}, Engine::Physics::Unlimited,
                                              ~units, Engine::TriggerInteraction::Ignore);
    // From a point at height 1.7 over a floor at 0, the result lies at 0. With nothing below, the
    // point itself is used, at its own height.
    return hit ? hit->point : point;
}

}  // namespace

PortalsTransition::PortalsTransition(Injected<Services> services,
                                     Engine::Named<Engine::CameraRig, "PlayerCamera"> playerCamera)
    : _services(services), _playerCamera(*playerCamera) {
    _services.events.PortalEnter.Subscribe(this, &PortalsTransition::StartTransition);
    _services.player.OnPlayerCreated.Subscribe(this, &PortalsTransition::Enable);
    // Heard before the removal, because EndTransit still asks for the player's id and changes its
    // skin.
    _services.player.OnPlayerPreRemoved.Subscribe(this, &PortalsTransition::Disable);
    _services.health.OnUnitDied.Subscribe(this, &PortalsTransition::UnitDiedHandler);
}

void PortalsTransition::Disable() {
    // Cleared before EndTransit signals the exit, so that no listener can start a new transit from
    // there.
    _isEnabled = false;
    if (_isTransitioning) {
        EndTransit();
    }
}

void PortalsTransition::StartTransition(Portal& portal) {
    if (_isTransitioning || !_isEnabled) {
        return;
    }
    _isTransitioning = true;
    _currentPortal = portal;
    _exitPortal = portal.ExitPortal();
    _currentPortal->Deactivate();
    _exitPortal->Deactivate();

    _playerCamera->GetObject().SetActive(false);
    _services.portalCamera.Show();
    _services.portalCamera.Place(_playerCamera->GetTransform());
    Fly(_services.portalCamera.MoveToEnterPoint(portal.EnterPoint()),
        &PortalsTransition::FollowSpline);

    _services.behaviour.Disable();
    OnUnitEnteredOnPortal(_services.player.PlayerId());
}

void PortalsTransition::Fly(Engine::Tween flight, void (PortalsTransition::*next)()) {
    // The tween is kept so that EndTransit can stop the stage under way, whichever it is.
    _flight = flight.SetOwner(*this).OnComplete([this, next] { (this->*next)(); });
}

void PortalsTransition::FollowSpline() {
    const UnitId player = _services.player.PlayerId();
    const Engine::Transform& arrival = _exitPortal->ExitPoint();
    _exitPortal->SwitchTubesToExit();

    // Tells EndTransit that there is a skin and an invisibility source to undo. A transit cut
    // short during the first flight never gets here.
    _isPlayerHidden = true;
    _services.invisibility.AddInvisibleSource(this, player);
    _services.navigation.SetPosition(player, FloorUnder(arrival.Position()));
    _services.rotation.SetRotation(player, arrival.Rotation());
    _services.skins.SwitchSkinType(player, SkinType::None);

    Fly(_services.portalCamera.StartFollowSpline(_exitPortal->ExitSpline()),
        &PortalsTransition::FinishFollowing);
}

void PortalsTransition::FinishFollowing() {
    _services.portalCamera.StopFollowing();
    Fly(_services.portalCamera.MoveToExitPoint(_exitPortal->ExitPoint()),
        &PortalsTransition::Complete);
}

void PortalsTransition::Complete() {
    // Comes before EndTransit, so the behaviour is already running when the exit is signalled.
    // Disable calls EndTransit directly and skips this.
    _services.behaviour.Enable();
    EndTransit();
}

void PortalsTransition::EndTransit() {
    const UnitId player = _services.player.PlayerId();
    _flight.Kill();
    _services.portalCamera.Hide();
    _playerCamera->GetObject().SetActive(true);
    // Returns both ends to rest. That also suits a transit that ended before the exit's tubes were
    // switched, since the entrance tubes are then simply set again.
    for (const Engine::Handle<Portal>& portal : {_currentPortal, _exitPortal}) {
        if (portal) {
            portal->SwitchTubesToEnter();
            portal->Activate();
        }
    }
    // Reads and clears the flag in one step, so the source added in FollowSpline is removed once,
    // and only if it was added.
    if (std::exchange(_isPlayerHidden, false)) {
        _services.skins.SwitchSkinType(player, SkinType::Hands);
        _services.invisibility.RemoveInvisibleSource(this, player);
    }
    // Cleared before the signal, so listeners find the transit over.
    _isTransitioning = false;
    OnUnitExitedFromPortal(player);
}

void PortalsTransition::UnitDiedHandler(UnitId unitId) {
    if (unitId != _services.player.PlayerId()) {
        return;
    }
    // Caught on the way in. It takes a running behaviour to let the body fall.
    if (_isTransitioning) {
        Complete();
    }
    // Complete has already cleared _isTransitioning, so this only shuts the portals and does not
    // end the transit twice.
    Disable();
}

}  // namespace Game

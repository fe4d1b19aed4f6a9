#pragma once

#include "engine/core/tween.h"
#include "engine/render/cameras/camera_rig.h"
#include "foundation/utilities/injected.h"
#include "gameplay/portals/portal_service.h"

namespace Game {

class GameplayEvents;
class IPlayerBehaviourService;
class IPlayerService;
class IUnitHealthService;
class IUnitInvisibleService;
class IUnitNavigationService;
class IUnitRotationService;
class IUnitSkinService;
class Portal;
class PortalCamera;

/// A transit is three flights of the portal camera: into the entrance, along the exit's tube, and
/// to where the player arrives. The unit waits at the exit from the second on, unseen.
class PortalsTransition final : public IPortalService, public Engine::Owner {
public:
    struct Services {
        GameplayEvents& events;
        IPlayerService& player;
        PortalCamera& portalCamera;
        IPlayerBehaviourService& behaviour;
        IUnitNavigationService& navigation;
        IUnitRotationService& rotation;
        IUnitSkinService& skins;
        IUnitInvisibleService& invisibility;
        IUnitHealthService& health;
    };

    PortalsTransition(Injected<Services> services,
                      Engine::Named<Engine::CameraRig, "PlayerCamera"> playerCamera);

    bool IsEnabled() const override { return _isEnabled; }
    bool IsTransitioning() const override { return _isTransitioning; }
    void Enable() override { _isEnabled = true; }
    void Disable() override;

    /// Does nothing during a transit, or while the portals are shut.
    void StartTransition(Portal& portal);

private:
    void Fly(Engine::Tween flight, void (PortalsTransition::*next)());
    void FollowSpline();
    void FinishFollowing();
    void Complete();
    void EndTransit();
    void UnitDiedHandler(UnitId unitId);

    Services _services;
    Engine::Handle<Engine::CameraRig> _playerCamera;
    Engine::Handle<Portal> _currentPortal;
    Engine::Handle<Portal> _exitPortal;
    Engine::Tween _flight;
    bool _isEnabled = true;
    bool _isTransitioning = false;
    bool _isPlayerHidden = false;
};

}  // namespace Game

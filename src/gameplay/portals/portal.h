#pragma once

#include <optional>

#include "engine/render/cameras/spline.h"
#include "foundation/utilities/injected.h"

namespace Game {

class AudioController;
class GameplayEvents;
class IPlayerService;
class IPortalService;
class IUnitNavigationService;
class IUnitRotationService;

/// One side of a portal: the way in, or the way out.
struct TransitionPortalData {
    /// Where the camera goes. On the way out, the player arrives beneath it, facing as it does.
    Engine::Handle<Engine::Transform> transitionMovePoint;
    Engine::Handle<Engine::Spline> spline;  ///< The camera's path out.
    Engine::Handle<Engine::SceneObject> tube;

    void Describe(Engine::Fields& fields);
};

/// Takes the player, who comes close and faces it, to the portal that it is paired with.
class Portal final : public Engine::Component {
public:
    static constexpr float ANGLE_THRESHOLD = 30.0f;

    struct Services {
        IPlayerService& player;
        IUnitNavigationService& navigation;
        AudioController& audio;
        IUnitRotationService& rotation;
        GameplayEvents& events;
        IPortalService& portals;
    };

    void Describe(Engine::Fields& fields) override;
    void Construct(Injected<Services> services) { _services.emplace(services); }
    void Awake() override { SwitchTubesToEnter(); }
    void Update() override;

    const Engine::Transform& EnterPoint() const { return *_enterData.transitionMovePoint; }
    const Engine::Transform& ExitPoint() const { return *_exitData.transitionMovePoint; }
    Engine::Spline& ExitSpline() const { return *_exitData.spline; }
    Portal& ExitPortal() const { return *_exitPortal; }

    void Activate() { _isActive = true; }
    void Deactivate() { _isActive = false; }
    void SwitchTubesToEnter();
    void SwitchTubesToExit();
    bool IsPlayerLookingInPortal() const;
    Vec3 GetPlayerPosition() const;
    void Teleport();

private:
    TransitionPortalData _enterData;
    TransitionPortalData _exitData;
    float _activationDistance = 1.0f;  ///< Metres on the floor plan.
    Engine::Handle<Engine::Transform> _activationPoint;
    Engine::Handle<Portal> _exitPortal;
    std::optional<Services> _services;
    bool _isActive = true;
};

}  // namespace Game

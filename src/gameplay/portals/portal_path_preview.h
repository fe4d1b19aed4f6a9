#pragma once

#include "gameplay/portals/portal.h"
#include "gameplay/portals/portal_camera.h"

namespace Game {

/// For trying out a portal's camera paths, without moving the player. The up arrow flies into the
/// portal, the down arrow along the way out.
class PortalPathPreview final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Update() override;

    /// Lands at the exit, and gives the view back.
    void Finish();

private:
    void FlyIn();
    void FlyOut();
    void Land();

    Engine::Handle<Portal> _currentPortal;
    Engine::Handle<PortalCamera> _portalCamera;
    Engine::Handle<Engine::SceneObject> _playerCamera;
    Engine::Handle<Engine::SceneObject> _hands;
};

}  // namespace Game

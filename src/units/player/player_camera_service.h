#pragma once

#include "engine/core/owner.h"

namespace Game {

class CamerasSwitcher;
class IPlayerService;
class IUnitSkinService;

/// Puts the game camera on the player's unit, when that is created and whenever its skin changes.
class PlayerCameraService final : public Engine::Owner {
public:
    PlayerCameraService(CamerasSwitcher& cameraSwitcher, IPlayerService& playerService,
                        IUnitSkinService& skinService);

private:
    void UpdateCamera();

    CamerasSwitcher& _cameraSwitcher;
    IPlayerService& _playerService;
    IUnitSkinService& _skinService;
};

}  // namespace Game

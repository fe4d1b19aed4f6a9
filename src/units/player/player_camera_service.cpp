/*
 * The player's creation and a change of its skin both lead to UpdateCamera, which fetches the
 * follow point again, aims the game camera at it and switches to that camera.
 */
#include "units/player/player_camera_service.h"

#include "engine/render/cameras/camera_rig.h"
#include "flow/cameras/cameras_switcher.h"
#include "units/player/player_service.h"
#include "units/skins/skin_services.h"

namespace Game {

PlayerCameraService::PlayerCameraService(CamerasSwitcher& cameraSwitcher,
                                         IPlayerService& playerService,
                                         IUnitSkinService& skinService)
    : _cameraSwitcher(cameraSwitcher), _playerService(playerService), _skinService(skinService) {
    playerService.OnPlayerCreated.Subscribe(this, &PlayerCameraService::UpdateCamera);
    skinService.OnUnitSkinChanged.Subscribe(this, [this](UnitId unitId, SkinType) {
        if (unitId == _playerService.PlayerId()) {
            UpdateCamera();
        }
    });
}

void PlayerCameraService::UpdateCamera() {
    // The point belongs to the skin, so one kept from an earlier call could be out of date.
    Engine::Transform& follow = _skinService.GetCameraFollow(_playerService.PlayerId());
    Engine::CameraRig& camera = _cameraSwitcher.GetCamera(CameraName::Game);
    camera.SetFollow(&follow);
    camera.SetLookAt(&follow);
    // Switching last means that the camera already has its targets.
    _cameraSwitcher.Switch(CameraName::Game);
}

}  // namespace Game

/*
 * Binds the services around the player's unit into the container it is given. Three of them are
 * reached through interfaces, while the camera and vibration services are bound by class alone and
 * made eagerly.
 */
#include "app/installers/player_installer.h"

#include "behaviours/unit_behaviour_service.h"
#include "flow/cameras/cameras_switcher.h"
#include "flow/haptics/vibrations_service.h"
#include "flow/shop/shop_data_storage.h"
#include "gameplay/game_mode.h"
#include "units/attack/unit_attack_service.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/input/input_handler.h"
#include "units/input/input_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_behaviour_service.h"
#include "units/player/player_camera_service.h"
#include "units/player/player_input_service.h"
#include "units/player/player_service.h"
#include "units/player/player_vibration_service.h"
#include "units/skins/skin_services.h"

namespace Game {

void PlayerInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<PlayerService>().As<IPlayerService>();
    // Eager, so that this service and the next exist without anyone asking for them.
    container.Bind<PlayerCameraService>().Eager();
    container.Bind<PlayerVibrationService>().Eager();
    // One binding answers for both interfaces, so the speed ratio and the player's input come from
    // the same class.
    container.Bind<PlayerInputService>().As<ISpeedRatio, IPlayerInputService>();
    container.Bind<PlayerBehaviourService>().As<IPlayerBehaviourService>();
}

}  // namespace Game

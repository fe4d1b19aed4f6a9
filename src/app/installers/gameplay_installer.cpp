/*
 * Binds objects that content points to, namely two timers, a camera, a camera rig, the portal
 * camera and the pool manager, together with two key classes that the container makes itself.
 * Describe takes the six handles, all Required, and InstallBindings passes them on unchanged.
 */
#include "app/installers/gameplay_installer.h"

#include "engine/render/camera.h"
#include "engine/render/cameras/camera_rig.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/rules/game_result_tracker.h"
#include "foundation/pools/game_object_pools_service.h"
#include "foundation/scene_pool/pool_manager.h"
#include "gameplay/consumables/consumables_events_channel.h"
#include "gameplay/gameplay_events.h"
#include "gameplay/keys/keys_give_away.h"
#include "gameplay/keys/keys_give_away_settings.h"
#include "gameplay/keys/victory_keys_accrue.h"
#include "gameplay/portals/portal_camera.h"
#include "gameplay/repair/repair_item_service.h"
#include "ui/arrows/arrows_service.h"
#include "ui/timers/countdown_timer.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/player/player_service.h"
#include "units/skins/skin_services.h"
#include "units/status/unit_key_service.h"

namespace Game {

void GameplayInstaller::Describe(Engine::Fields& fields) {
    fields.Required("gameplayTimer", _gameplayTimer);
    fields.Required("startGameplayTimer", _startGameplayTimer);
    fields.Required("camera", _camera);
    fields.Required("playerCamera", _playerCamera);
    fields.Required("portalCamera", _portalCamera);
    fields.Required("poolManager", _poolManager);
}

void GameplayInstaller::InstallBindings(Engine::Container& container) {
    container.BindInstance(_poolManager);
    container.BindInstance(_camera);
    container.Bind<KeysGiveAway>();
    // Both timers have the type CountdownTimer, so only the id tells them apart. The ids start
    // with a capital, unlike the content keys: the key is "gameplayTimer", the id "GameplayTimer".
    container.BindInstance(_gameplayTimer).WithId("GameplayTimer");
    container.BindInstance(_startGameplayTimer).WithId("StartGameplayTimer");
    // CameraRig and Camera are different types, so this id isn't what separates the rig from
    // _camera, which is bound without one.
    container.BindInstance(_playerCamera).WithId("PlayerCamera");
    container.BindInstance(_portalCamera);
    container.Bind<VictoryKeysAccrue>();
}

}  // namespace Game

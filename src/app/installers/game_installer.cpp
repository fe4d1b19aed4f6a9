/*
 * Binds a large share of the game's services into one container. Describe takes six references
 * from content, and InstallBindings then works through four private methods and eight static
 * installers, each adding its own group. The private methods are const: they only read the
 * references and write to the container, so Describe has to have run before them.
 */
#include "app/installers/game_installer.h"

#include "app/entrypoint.h"
#include "app/installers/enemy_installer.h"
#include "app/installers/flow_installers.h"
#include "app/installers/gadsme_installer.h"
#include "app/installers/navigation_installer.h"
#include "app/installers/player_installer.h"
#include "app/installers/pool_installer.h"
#include "flow/ad_rewards/unlock_new_progression_item_reward.h"
#include "flow/audio/audio_mixer_controller.h"
#include "flow/cameras/cameras_switcher.h"
#include "flow/chapters/chapter_service.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/currency/currency_reward_sender.h"
#include "flow/daily_rewards/daily_rewards.h"
#include "flow/haptics/vibrations_service.h"
#include "flow/levels/level_service.h"
#include "flow/levels/levels_manager.h"
#include "flow/levels/levels_progression_storage.h"
#include "flow/rules/game_result_tracker.h"
#include "flow/shop/shop_data_storage.h"
#include "flow/shop/shop_items_purchaser.h"
#include "flow/unlock/new_item_unlocker.h"
#include "flow/unlock/unlock_item_controller.h"
#include "flow/unlock/unlock_items_progression_storage.h"
#include "flow/wallet/player_data_storage.h"
#include "foundation/camera/main_camera_provider_service.h"
#include "foundation/logging/log_service.h"
#include "foundation/pools/game_object_pools_service.h"
#include "foundation/ticks/update_service.h"
#include "gameplay/consumables/consumable_reward.h"
#include "gameplay/consumables/consumables_events_channel.h"
#include "gameplay/game_mode.h"
#include "gameplay/gameplay_events.h"
#include "gameplay/keys/level_keys.h"
#include "gameplay/portals/portal_camera.h"
#include "gameplay/portals/portals_transition.h"
#include "gameplay/power_ups/power_ups_config.h"
#include "gameplay/power_ups/power_ups_data_storage.h"
#include "gameplay/power_ups/power_ups_holder.h"
#include "gameplay/power_ups/power_ups_reward.h"
#include "gameplay/repair/repair_item_service.h"
#include "gameplay/tutorials/power_ups_tutorial.h"
#include "gameplay/tutorials/tutorial_controller.h"
#include "gameplay/tutorials/unlock_new_chapter_tutorial.h"
#include "providers/consent/consent_platform.h"
#include "services/ads/ads_events.h"
#include "services/ads/advertising_service.h"
#include "services/analytics/facebook_log_service.h"
#include "services/consent/user_consent_service.h"
#include "services/network_time/ntp_service.h"
#include "ui/arrows/viewport_screen_position_finder.h"
#include "ui/framework/screen_factory.h"
#include "ui/framework/screens_service.h"
#include "ui/settings/settings_controller.h"
#include "ui/timers/countdown_timer.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/input/input_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/names/names_service.h"
#include "units/player/player_behaviour_service.h"
#include "units/player/player_service.h"
#include "units/repair/unit_repair_service.h"
#include "units/sight/field_of_view_service.h"
#include "units/skins/skin_services.h"
#include "units/status/unit_invisible_service.h"

namespace Game {

// Four of these are handles to objects and are bound as instances. The last two are assets, which
// BindMatch passes as arguments to the classes that use them, without binding them on their own.
void GameInstaller::Describe(Engine::Fields& fields) {
    fields.Required("camerasHolder", _camerasHolder);
    fields.Required("camerasSwitcher", _camerasSwitcher);
    fields.Required("tutorialController", _tutorialController);
    fields.Required("positionFinder", _positionFinder);
    fields.Required("nameCollection", _nameCollection);
    fields.Required("powerUpsConfig", _powerUpsConfig);
}

void GameInstaller::InstallBindings(Engine::Container& container) {
    BindSceneObjects(container);
    BindProgress(container);
    BindSystems(container);
    BindMatch(container);
    container.Bind<UserConsentService>().As<IUserConsentService>();

    // These eight are called directly and aren't listed in RegisterInstallerTypes, so content
    // can't name them. Dropping a call here removes that group's bindings with nothing else to
    // bring them in.
    PoolInstaller::InstallBindings(container);
    GadsmeInstaller::InstallBindings(container);
    GameStateMachineInstaller::InstallBindings(container);
    GameRulesInstaller::InstallBindings(container);
    ChapterServiceInstaller::InstallBindings(container);
    PlayerInstaller::InstallBindings(container);
    EnemyInstaller::InstallBindings(container);
    NavigationInstaller::InstallBindings(container);

    // The constructor uses the state machine, the bound states, the screen factory and the screens
    // service at once, so all of them must be bound by the time it runs. Nothing here asks for an
    // Entrypoint, so without Eager none would be made and the game wouldn't start.
    container.Bind<Entrypoint>().Eager();
}

// The fourth handle, _positionFinder, is bound in BindSystems instead, where it is also marked
// Eager.
void GameInstaller::BindSceneObjects(Engine::Container& container) const {
    container.BindInstance(_camerasHolder);
    container.BindInstance(_camerasSwitcher);
    container.BindInstance(_tutorialController);
}

// Binds storages, rewards, tutorials and shop parts. All but PortalsTransition are bound by their
// concrete class alone, and none is Eager, so each waits until something asks for it.
void GameInstaller::BindProgress(Engine::Container& container) const {
    container.Bind<UnlockItemController>();
    container.Bind<ConsumablesEventsChannel>();
    container.Bind<ConsumableReward>();
    container.Bind<PowerUpsReward>();
    container.Bind<PlayerDataStorage>();
    // As names both types, so users can ask for the interface or for the class itself.
    container.Bind<PortalsTransition>().As<IPortalService, PortalsTransition>();
    container.Bind<ShopDataStorage>();
    container.Bind<PowerUpsDataStorage>();
    container.Bind<PowerUpsTutorial>();
    container.Bind<LevelKeys>();
    container.Bind<UnlockItemsProgressionStorage>();
    container.Bind<LevelsProgressionStorage>();
    container.Bind<ShopItemsPurchaser>();
    container.Bind<NewItemUnlocker>();
    container.Bind<UnlockNewChapterTutorial>();
    container.Bind<CurrencyRewardSender>();
    container.Bind<SettingsController>();
    container.Bind<DailyRewards>();
}

// Binds services that work beside the match, such as logging, ticks, network time and vibration.
// Five of the eight bindings are Eager and don't wait for a user; the engine's log service, the
// camera provider and the ads events do.
void GameInstaller::BindSystems(Engine::Container& container) const {
    container.Bind<FacebookLogService>().Eager();
    container.BindInstance(_positionFinder).Eager();
    container.Bind<EngineLogService>().As<ILogService>();
    container.Bind<MainCameraProviderService>().As<IMainCameraProviderService>();
    // One binding stands behind all four tick interfaces, so an object that needs late updates and
    // one that needs fixed updates both turn to UpdateService. It goes through BindNewComponent,
    // where the other classes in this method use Bind or BindInstance.
    Engine::BindNewComponent<UpdateService>(container)
        .As<IUpdateService, IUpdater, ILateUpdater, IFixedUpdater>()
        .Eager();
    container.Bind<NTPService>().As<INTPService>().Eager();
    container.Bind<VibrationsService>().As<IVibrationsService>().Eager();
    container.Bind<AdsEvents>().As<IAdsEvents, AdsEvents>();
}

// Binds what a match works with, from its events and mode to its level and result. Nothing here is
// Eager.
void GameInstaller::BindMatch(Engine::Container& container) const {
    container.Bind<GameplayEvents>();
    container.Bind<NamesService>(_nameCollection).As<INamesService>();
    container.Bind<GameModProvider>().As<IGameModProvider>();
    container.Bind<LevelService>().As<ILevelService>();
    container.Bind<RepairItemService>().As<IRepairItemService>();
    container.Bind<GameResultTracker>();
    container.Bind<FieldOfViewService>().As<IFieldOfViewService>();
    // The config reaches the holder as an argument, as the name collection reaches NamesService
    // above, but the holder has no interface and is asked for by class.
    container.Bind<PowerUpsHolder>(_powerUpsConfig);
}

}  // namespace Game

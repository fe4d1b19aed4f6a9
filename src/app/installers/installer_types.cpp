/*
 * Adds installer classes to the type table, so that content can name them. Add takes them as
 * template arguments, and the header of each listed installer is included above.
 */
#include "app/installers/installer_types.h"

#include "app/installers/ads_reward_installer.h"
#include "app/installers/analytics_service_installer.h"
#include "app/installers/audio_installer.h"
#include "app/installers/data_installer.h"
#include "app/installers/debug_installer.h"
#include "app/installers/game_installer.h"
#include "app/installers/game_settings_installer.h"
#include "app/installers/gameplay_installer.h"
#include "app/installers/input_installer.h"
#include "app/installers/level_installer.h"
#include "app/installers/post_processor_installer.h"
#include "app/installers/remote_config_installer.h"
#include "app/installers/resource_installer.h"
#include "app/installers/scene_service_installer.h"
#include "app/installers/services_installer.h"
#include "app/installers/store_installer.h"
#include "app/installers/tutorial_installer.h"
#include "app/installers/ui_installer.h"
#include "app/installers/unit_behaviour_installer.h"
#include "app/installers/unit_installer.h"
#include "engine/scene/type_table.h"

namespace Game {

// A new Engine::Installer class needs an entry here as well as its include, or content can't name
// it even though it compiles. EnemyInstaller, GadsmeInstaller and the flow installers have no
// entry: they are plain structs with a static function, and GameInstaller calls them.
void RegisterInstallerTypes(Engine::TypeTable& types) {
    types.Add<AudioInstaller, ResourceInstaller, SceneServiceInstaller, TutorialInstaller>();
    types.Add<GameInstaller, GameplayInstaller, LevelInstaller, AdsRewardInstaller>();
    // GameplaySettingsInstaller binds nothing, yet it still needs its entry for content to name
    // it.
    types.Add<DataInstaller, GameSettingsInstaller, GameplaySettingsInstaller>();
    types.Add<AnalyticsServiceInstaller, RemoteConfigInstaller, ServicesInstaller>();
    types.Add<StoreInstaller, UIInstaller>();
    types.Add<InputInstaller, PostProcessorInstaller, UnitInstaller>();
    types.Add<UnitBehaviourInstaller>();
    types.Add<DebugInstaller>();
}

}  // namespace Game

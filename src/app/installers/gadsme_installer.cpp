/*
 * Binds the parts that run the in-game banners. The level config provider waits until something
 * needs it, while the banners service, the initializer and the analytics sender are Eager, so they
 * are made even if nothing asks for them.
 */
#include "app/installers/gadsme_installer.h"

#include "foundation/camera/main_camera_provider_service.h"
#include "foundation/logging/log_service.h"
#include "foundation/scenes/scene_service.h"
#include "foundation/ticks/updater.h"
#include "services/in_game_ads/gadsme_analytics_sender.h"
#include "services/in_game_ads/gadsme_banners_service.h"
#include "services/in_game_ads/gadsme_initializer.h"
#include "services/in_game_ads/gadsme_level_config_provider.h"
#include "services/network_time/ntp_service.h"

namespace Game {

void GadsmeInstaller::InstallBindings(Engine::Container& container) {
    container.Bind<GadsmeLevelConfigProvider>();
    container.Bind<GadsmeBannersService>().Eager();
    container.Bind<GadsmeInitializer>().Eager();
    container.Bind<GadsmeAnalyticsSender>().Eager();
}

}  // namespace Game

/*
 * Binds sign-in, level progression and advertising. Each is reachable both by its interface and by
 * its own class, and since the installer has no fields of its own, it needs nothing from the
 * content.
 */
#include "app/installers/services_installer.h"

#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/levels/levels_manager.h"
#include "flow/progression/level_progression_holder.h"
#include "flow/rules/game_result_tracker.h"
#include "providers/sign_in/games_sign_in.h"
#include "services/ads/applovin_advertising_service.h"
#include "services/analytics/analytics_service.h"
#include "services/authentication/authentication_service.h"

namespace Game {

void ServicesInstaller::InstallBindings(Engine::Container& container) {
    // The class is listed beside its interface because As names what can be requested, and some
    // code may need the concrete type.
    container.Bind<PlayGamesAuthenticationService>()
        .As<IAuthenticationService, PlayGamesAuthenticationService>();
    container.Bind<LevelProgressionHolder>().As<ILevelProgressionHolder, LevelProgressionHolder>();
    container.Bind<ApplovinAdvertisingService>()
        .As<IAdvertisingService, ApplovinAdvertisingService>();
}

}  // namespace Game

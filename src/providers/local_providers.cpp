/*
 * Registers the local implementation of each provider interface with the container, so that code
 * asking for an interface gets the one that runs on this device.
 */
#include "providers/local_providers.h"

#include "providers/ads/local_ad_mediation.h"
#include "providers/analytics/local_analytics.h"
#include "providers/consent/local_consent_platform.h"
#include "providers/in_game_ads/local_in_game_ads.h"
#include "providers/remote_config/local_remote_values.h"
#include "providers/sign_in/local_games_sign_in.h"

namespace Game {

void BindLocalProviders(Engine::Container& container) {
    // Bound under its own type as well as its interface, so that code can also request the
    // concrete class; the others can be reached only through their interfaces here.
    container.Bind<LocalAdMediation>().As<IAdMediation, LocalAdMediation>();
    container.Bind<LocalInGameAds>().As<IInGameAds>();
    container.Bind<LocalEventAnalytics>().As<IEventAnalytics>();
    container.Bind<LocalAttribution>().As<IAttribution>();
    container.Bind<LocalUsageAnalytics>().As<IUsageAnalytics>();
    container.Bind<LocalSocialAnalytics>().As<ISocialAnalytics>();
    container.Bind<LocalRemoteValues>().As<IRemoteValues>();
    container.Bind<LocalConsentPlatform>().As<IConsentPlatform>();
    container.Bind<LocalGamesSignIn>().As<IGamesSignIn>();
}

}  // namespace Game

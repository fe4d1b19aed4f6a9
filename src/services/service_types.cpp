/*
 * Adds the settings, view and controller classes of the services to the type table.
 */
#include "services/service_types.h"

#include "engine/scene/type_table.h"
#include "services/ads/advertising_settings.h"
#include "services/consent/gdpr_window_controller.h"
#include "services/consent/user_consent_localization.h"
#include "services/consent/user_consent_settings.h"
#include "services/consent/utud_localization_settings.h"
#include "services/in_game_ads/banner_view.h"
#include "services/in_game_ads/gadsme_remote_config.h"
#include "services/network_time/ntp_service.h"

namespace Game {

// A class left out of these lists is not added here, so a new one needs an entry as well as its
// include.
void RegisterServiceTypes(Engine::TypeTable& types) {
    using namespace Pelta::Consent;
    types.Add<AdvertisingSettings, BannerView, GadsmeDefaultConfig, NTPSettings>();
    types.Add<GDPRWindowController, HindiBlockController, UserConsentLocalization,
              UserConsentSettings, UTUDLocalizationSettings>();
}

}  // namespace Game

/*
 * Maps the advertising settings to the names used in their data; nested groups describe themselves
 * in turn.
 */
#include "services/ads/advertising_settings.h"

namespace Game {

void InterstitialSettings::Describe(Engine::Fields& fields) {
    fields("cooldown", cooldown);
    fields("startShowLevel", startShowLevel);
}

// One description serves every set of ad unit identifiers, so a name changed here changes in all
// of them.
void AdTypesKeys::Describe(Engine::Fields& fields) {
    fields("rewarded", rewarded);
    fields("interstitial", interstitial);
    fields("banner", banner);
}

void AmazonAdvertisingSettings::Describe(Engine::Fields& fields) {
    // These names begin with capitals, unlike the other groups' names.
    fields("AndroidAppID", AndroidAppID);
    fields("AndroidKeys", AndroidKeys);
    fields("IOSAppID", IOSAppID);
    fields("IOSKeys", IOSKeys);
}

void AdvertisingSettings::Describe(Engine::Fields& fields) {
    fields("sdkKey", sdkKey);
    fields("interstitialSettings", interstitialSettings);
    fields("androidAdsKeys", androidAdsKeys);
    fields("iOSAdsKeys", iOSAdsKeys);
    fields("amazonAdvertisingSettings", amazonAdvertisingSettings);
}

}  // namespace Game

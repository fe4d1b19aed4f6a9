#pragma once

#include <string>

#include "engine/scene/asset.h"

namespace Game {

struct InterstitialSettings {
    int cooldown = 0;  ///< Seconds of game time.
    int startShowLevel = 0;

    void Describe(Engine::Fields& fields);
};

/// The identifiers of one platform's ad units.
struct AdTypesKeys {
    std::string rewarded;
    std::string interstitial;
    std::string banner;

    void Describe(Engine::Fields& fields);
};

struct AmazonAdvertisingSettings {
    std::string AndroidAppID;
    AdTypesKeys AndroidKeys;
    std::string IOSAppID;
    AdTypesKeys IOSKeys;

    void Describe(Engine::Fields& fields);
};

class AdvertisingSettings final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override;

    /// The ad units in use.
    const AdTypesKeys& Keys() const { return androidAdsKeys; }

    std::string sdkKey;  ///< Never to be logged.
    InterstitialSettings interstitialSettings;
    AdTypesKeys androidAdsKeys;
    AdTypesKeys iOSAdsKeys;
    AmazonAdvertisingSettings amazonAdvertisingSettings;
};

}  // namespace Game

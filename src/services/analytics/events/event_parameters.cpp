/*
 * Turns a game mode or an ad type into the fixed text that events report for it.
 */
#include "services/analytics/events/event_parameters.h"

namespace Game::EventParameters {

const char* GetGameMode(GameMode role) {
    return role == GameMode::Hunter ? GAME_MODE_SEEK : GAME_MODE_HIDE;
}

const char* GetAdsType(AdsType ads) {
    switch (ads) {
        case AdsType::Interstitial:
            return INTERSTITIAL;
        case AdsType::Rewarded:
            return REWARDED;
    }
    // Reached only by a value outside the enumerators.
    return "";
}

}  // namespace Game::EventParameters

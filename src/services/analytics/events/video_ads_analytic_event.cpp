/*
 * Builds the analytics event for one step of a video ad. The first constructor takes the event's
 * name from the step and adds what is known of the ad; the second delegates to it and then adds
 * the level the player last started. Text values pass through ToLower on the way in, so the same
 * placement in another case gives the same value.
 */
#include "services/analytics/events/video_ads_analytic_event.h"

#include <stdexcept>

#include "engine/core/text.h"
#include "engine/platform/network.h"
#include "flow/progression/level_progression_data.h"
#include "services/analytics/events/event_names.h"
#include "services/analytics/events/event_parameters.h"

namespace Game {

using namespace EventParameters;
using Engine::ToLower;

// The name is needed to construct the base, so GetNameByType is static and runs first. If it
// throws, no event comes into being.
VideoAdsAnalyticEvent::VideoAdsAnalyticEvent(VideoAdsEventType eventType, AdType adType,
                                             std::string_view placement, std::string_view result)
    : AppMetricaEventBase(GetNameByType(eventType), Sending::Buffered) {
    Add(ADS_AD_TYPE, ToLower(Engine::EnumName(adType)));
    Add(ADS_PLACEMENT, ToLower(placement));
    Add(ADS_RESULT, ToLower(result));
    Add(ADS_CONNECTION, Engine::ToText(Engine::Network::IsReachable()));
}

VideoAdsAnalyticEvent::VideoAdsAnalyticEvent(VideoAdsEventType eventType, AdType adType,
                                             std::string_view placement, std::string_view result,
                                             const ILevelProgressionHolder& holder)
    : VideoAdsAnalyticEvent(eventType, adType, placement, result) {
    const std::optional<StartLevelProgressionData>& started = holder.GetStartLevelProgressionData();
    // Without a started level the three texts become "new_player", and the members not named here
    // keep their own defaults, so the same set of parameters goes out either way.
    const StartLevelProgressionData level = started.value_or(StartLevelProgressionData{
        .LevelName = DEFAULT_PLAYER,
        .LevelDifficult = DEFAULT_PLAYER,
        .LevelType = DEFAULT_PLAYER,
        .GameMode = {},
    });
    Add(LEVEL_NUMBER, level.LevelNumber);
    Add(LEVEL_NAME, ToLower(level.LevelName));
    Add(LEVEL_COUNT, level.TotalGamesPlayed);
    Add(LEVEL_DIFF, ToLower(level.LevelDifficult));
    Add(LEVEL_LOOP, level.LevelLoop);
    // The reports expect a flag here, but a number from a new player.
    Add(LEVEL_RANDOM, started ? Engine::Json(level.LevelRandom) : Engine::Json(0));
    Add(LEVEL_TYPE, ToLower(level.LevelType));
}

const char* VideoAdsAnalyticEvent::GetNameByType(VideoAdsEventType eventType) {
    switch (eventType) {
        case VideoAdsEventType::Available:
            return EventNames::ADS_AVAILABLE;
        case VideoAdsEventType::Started:
            return EventNames::ADS_STARTED;
        case VideoAdsEventType::Watch:
            return EventNames::ADS_WATCH;
    }
    // Each enumerator returns above, so only a value outside the enum, such as one cast from a
    // number, gets here.
    throw std::out_of_range(Engine::Format("eventType: Unsupported ads event type {0}", eventType));
}

}  // namespace Game

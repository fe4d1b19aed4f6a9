/*
 * Gives every parameter key and fixed value one spelling, grouped by the kind of event that uses
 * it. Several constants hold the same text on purpose of grouping alone: ADS_RESULT, LEVEL_RESULT
 * and GADSME_RESULT are all "result". Within one event such constants therefore mean the same key,
 * and a second Add would write to the first one's place.
 */
#pragma once

#include "gameplay/game_mode.h"

namespace Game {

// GetAdsType has a case for each of these; a new enumerator without one would be reported as an
// empty text.
enum class AdsType { Interstitial, Rewarded };

}  // namespace Game

/// The names of the events' parameters, and the fixed texts among their values.
namespace Game::EventParameters {

// Skins
inline constexpr const char* SKIN_TYPE = "skin_type";
inline constexpr const char* SKIN_NAME = "skin_name";
// SkinUnlockedAnalyticsEvent fills it with one of the Placements texts, such as "specific_ads".
inline constexpr const char* SKIN_UNLOCK_TYPE = "unlock_type";

// The device
inline constexpr const char* TECHNICAL_RAM = "ram";
inline constexpr const char* TECHNICAL_GPU_NAME = "gpu_name";
inline constexpr const char* TECHNICAL_CPU_NAME = "cpu_name";
inline constexpr const char* TECHNICAL_CPU_CORES = "cpu_cores";
inline constexpr const char* TECHNICAL_CPU_FREQ = "cpu_freq";
// A single text such as "1080 x 2400 @ 60Hz", unlike TechnicalParameters::SCREEN_RESOLUTION, which
// holds an object.
inline constexpr const char* TECHNICAL_RESOLUTION = "resolution";
inline constexpr const char* TECHNICAL_DENSITY = "density";

// Video ads
inline constexpr const char* ADS_AD_TYPE = "ad_type";
inline constexpr const char* ADS_PLACEMENT = "placement";
inline constexpr const char* ADS_RESULT = "result";
inline constexpr const char* ADS_CONNECTION = "connection";
inline constexpr const char* ADS_START = "start";
inline constexpr const char* ADS_WATCHED = "watched";
inline constexpr const char* ADS_CLICKED = "clicked";
inline constexpr const char* ADS_CANCELED = "canceled";
inline constexpr const char* ADS_SUCCESS = "success";
inline constexpr const char* ADS_NOT_AVAILABLE = "not_available";

// Levels
inline constexpr const char* LEVEL_NUMBER = "level_number";
inline constexpr const char* LEVEL_NAME = "level_name";
// Carries the total of games played, not the number of levels that exist.
inline constexpr const char* LEVEL_COUNT = "level_count";
inline constexpr const char* LEVEL_DIFF = "level_diff";
inline constexpr const char* LEVEL_LOOP = "level_loop";
inline constexpr const char* LEVEL_RANDOM = "level_random";
inline constexpr const char* LEVEL_TYPE = "level_type";
inline constexpr const char* LEVEL_GAME_MODE = "game_mode";
// This key and the next three are added by the finish event only.
inline constexpr const char* LEVEL_RESULT = "result";
inline constexpr const char* LEVEL_TIME = "time";
inline constexpr const char* LEVEL_PROGRESS = "progress";
inline constexpr const char* LEVEL_CONTINUE = "continue";
// A value for LEVEL_GAME_MODE, not a key. The level events lower-case the mode they are given, so
// "Seek" leaves there as "seek".
inline constexpr const char* GAME_MODE_SEEK = "Seek";
inline constexpr const char* GAME_MODE_HIDE = "Hide";

// Revenue
inline constexpr const char* REVENUE_UNIT_ID = "adUnitIdentifier";
inline constexpr const char* REVENUE_CURRENCY = "currency";
inline constexpr const char* REVENUE_NETWORK_NAME = "networkName";
inline constexpr const char* REVENUE_VALUE = "value";
// Filled with the ad's country code.
inline constexpr const char* REVENUE_LOCATION = "location";

// Impressions
inline constexpr const char* AD_PLATFORM = "ad_platform";
// Filled with the name of the network that served the ad.
inline constexpr const char* AD_SOURCE = "ad_source";
inline constexpr const char* AD_UNIT_NAME = "ad_unit_name";
inline constexpr const char* AD_FORMAT = "ad_format";
inline constexpr const char* AD_VALUE = "value";
inline constexpr const char* AD_CURRENCY = "currency";

// Attribution
inline constexpr const char* AF_AD_UNIT_ID = "ad_unit";

// The social network
inline constexpr const char* REWARDED = "rewarded";
// This and REWARDED are values, returned by GetAdsType and sent under FB_CONTENT_TYPE.
inline constexpr const char* INTERSTITIAL = "interstitial";
inline constexpr const char* FB_VALUE = "value";
inline constexpr const char* FB_REVENUE = "ad_revenue";
// RevenuePaidAnalyticsEvent has a member of the same name that holds the count, so the key must be
// qualified inside that class.
inline constexpr const char* FB_NUM_ITEMS = "fb_num_items";
inline constexpr const char* FB_CURRENCY = "fb_currency";
inline constexpr const char* FB_CONTENT_TYPE = "fb_content_type";
// Filled with the network's name, while FB_CONTENT_TYPE tells a rewarded ad from an interstitial.
inline constexpr const char* FB_CONTENT_ID = "fb_content_id";

// In-game ads
inline constexpr const char* GADSME_FORMAT = "format";
// The kind of the ad ("video", "banner" or "audio"), while GADSME_FORMAT carries the format's own
// name.
inline constexpr const char* GADSME_AD_TYPE = "ad_type";
inline constexpr const char* GADSME_PLACEMENT_NAME = "placement_name";
inline constexpr const char* GADSME_CONNECTION = "connection";
inline constexpr const char* GADSME_PLACEMENT_ID = "placementId";
inline constexpr const char* GADSME_CURRENCY = "currency";
inline constexpr const char* GADSME_REVENUE = "revenue";
inline constexpr const char* GADSME_LINE_ITEM_TYPE = "line_item_type";
inline constexpr const char* GADSME_COUNTRY_CODE = "country_code";
inline constexpr const char* GADSME_RESULT = "result";

/// "Seek" for the hunter, "Hide" for anyone else.
const char* GetGameMode(GameMode role);
// "interstitial" or "rewarded"; empty for a value outside the enumerators.
const char* GetAdsType(AdsType ads);

}  // namespace Game::EventParameters

/*
 * Keeps the names under which events are reported in one place. An event class hands one to
 * AnalyticEventBase, or returns it from a service's own name method, so changing a text changes
 * what the services receive.
 */
#pragma once

namespace Game::EventNames {

// The Name() of RevenuePaidAnalyticsEvent, whose Firebase and Facebook names come from its own
// methods: PURCHASE and FACEBOOK_REVENUE.
inline constexpr const char* DEFAULT = "default";
inline constexpr const char* SKIN_UNLOCK = "skin_unlock";
inline constexpr const char* TECHNICAL_DATA = "tech_data";
inline constexpr const char* TECHNICAL = "technical";
inline constexpr const char* ADS_WATCH = "video_ads_watch";
inline constexpr const char* ADS_STARTED = "video_ads_started";
inline constexpr const char* ADS_AVAILABLE = "video_ads_available";
inline constexpr const char* LEVEL_START = "level_start";
inline constexpr const char* LEVEL_FINISH = "level_finish";
inline constexpr const char* START_SKIN = "level_start_with_skin";
inline constexpr const char* GADSME_ADS_IMPRESSION = "gadsme_ads_impression";
inline constexpr const char* GADSME_ADS_LOADED = "gadsme_ads_load";
inline constexpr const char* GADSME_ADS_VISIBLE = "gadsme_ads_visible";
inline constexpr const char* GADSME_ADS_VIEWABLE = "gadsme_ads_viewable";
inline constexpr const char* GADSME_ADS_CLICK = "gadsme_ads_click";
inline constexpr const char* PURCHASE = "purchase";
inline constexpr const char* AD_IMPRESSION = "ad_impression";
inline constexpr const char* FACEBOOK_REVENUE = "ad_revenue_max";

}  // namespace Game::EventNames

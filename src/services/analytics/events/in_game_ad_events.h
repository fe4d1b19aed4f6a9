// What happens to the ads on a level's surfaces. `placementName` is the level's scene.
#pragma once

#include <string_view>

#include "providers/in_game_ads/ad_content.h"
#include "services/analytics/events/analytic_event_base.h"

namespace Game {

// One impression and what it earned. Its constructor throws std::invalid_argument if the format's
// kind is None, so a caller must be ready for that or pass only real formats.
class GadsmeImpressionAnalyticsEvent final : public AppMetricaEventBase {
public:
    // These three are the possible values of the "ad_type" parameter.
    static constexpr const char* VIDEO_TYPE = "video";
    static constexpr const char* BANNER_TYPE = "banner";
    static constexpr const char* AUDIO_TYPE = "audio";

    GadsmeImpressionAnalyticsEvent(const AdImpressionData& impressionData,
                                   std::string_view placementName);

private:
    // Static, because the constructor needs it before the object is complete and it depends on the
    // format alone.
    static const char* GetAdType(const AdFormat& format);
};

// Protected construction keeps this a base: only a derived event, with a name of its own, can be
// made.
class AdContentAnalyticsEventBase : public AppMetricaEventBase {
protected:
    /// An empty `result` is left out.
    AdContentAnalyticsEventBase(const char* name, const AdContentInfo& contentInfo,
                                std::string_view placementName, std::string_view result = {});
};

// The only content event that passes a result to the base.
class AdContentLoadAnalyticsEvent final : public AdContentAnalyticsEventBase {
public:
    static constexpr const char* LOADED = "loaded";
    static constexpr const char* FAILED = "failed";

    AdContentLoadAnalyticsEvent(const AdContentInfo& contentInfo, std::string_view placementName,
                                bool isLoaded);
};

// Has the same parameters as the viewable and click events; the event name alone tells them apart.
class AdContentVisibleAnalyticsEvent final : public AdContentAnalyticsEventBase {
public:
    AdContentVisibleAnalyticsEvent(const AdContentInfo& contentInfo,
                                   std::string_view placementName);
};

class AdContentViewableAnalyticsEvent final : public AdContentAnalyticsEventBase {
public:
    AdContentViewableAnalyticsEvent(const AdContentInfo& contentInfo,
                                    std::string_view placementName);
};

class AdContentClickedAnalyticsEvent final : public AdContentAnalyticsEventBase {
public:
    AdContentClickedAnalyticsEvent(const AdContentInfo& contentInfo,
                                   std::string_view placementName);
};

}  // namespace Game

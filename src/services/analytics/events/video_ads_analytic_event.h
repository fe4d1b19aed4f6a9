#pragma once

#include <string_view>

#include "services/ads/ad_type.h"
#include "services/analytics/events/analytic_event_base.h"

namespace Game {

class ILevelProgressionHolder;

enum class VideoAdsEventType { Available, Started, Watch };

/// One step of an ad: it was asked for, began or ended.
class VideoAdsAnalyticEvent final : public AppMetricaEventBase {
public:
    static constexpr const char* DEFAULT_PLAYER = "new_player";

    VideoAdsAnalyticEvent(VideoAdsEventType eventType, AdType adType, std::string_view placement,
                          std::string_view result);
    /// Also says which level the player last started.
    VideoAdsAnalyticEvent(VideoAdsEventType eventType, AdType adType, std::string_view placement,
                          std::string_view result, const ILevelProgressionHolder& holder);

private:
    static const char* GetNameByType(VideoAdsEventType eventType);
};

}  // namespace Game

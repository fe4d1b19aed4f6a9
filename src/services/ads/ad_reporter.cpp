/*
 * Turns the steps of a full-screen ad into analytics events, adding the ad type fixed at
 * construction. It keeps no record of earlier steps, so callers must report them in the right
 * order and once each.
 */
#include "services/ads/ad_reporter.h"

#include "services/analytics/analytics_service.h"
#include "services/analytics/events/event_parameters.h"
#include "services/analytics/events/revenue_events.h"
#include "services/analytics/events/video_ads_analytic_event.h"

namespace Game {

using namespace EventParameters;

void AdReporter::Requested(std::string_view placement, bool isAvailable) const {
    _analyticsService.SendEvent(
        VideoAdsAnalyticEvent(VideoAdsEventType::Available, _adType, placement,
                              isAvailable ? ADS_SUCCESS : ADS_NOT_AVAILABLE));
}

void AdReporter::Started(std::string_view placement) const {
    _analyticsService.SendEvent(
        VideoAdsAnalyticEvent(VideoAdsEventType::Started, _adType, placement, ADS_START));
}

void AdReporter::Watched(std::string_view placement, bool isClicked) const {
    // A click replaces the watched result rather than adding an event, so each finished ad sends
    // one.
    SendWatch(placement, isClicked ? ADS_CLICKED : ADS_WATCHED);
}

void AdReporter::Canceled(std::string_view placement) const {
    SendWatch(placement, ADS_CANCELED);
}

void AdReporter::RevenuePaid(const AdInfo& adInfo) const {
    // Zero still passes and is reported.
    if (adInfo.revenue < 0.0) {
        return;
    }
    const AdsType adsType = _adType == AdType::Rewarded ? AdsType::Rewarded : AdsType::Interstitial;
    // One payment sends two events, both built from the same ad info.
    _analyticsService.SendEvent(RevenuePaidAnalyticsEvent(adsType, adInfo));
    _analyticsService.SendEvent(ImpressionAnalyticEvent(adInfo));
}

void AdReporter::SendWatch(std::string_view placement, std::string_view result) const {
    // Only watch events carry the level progression; requests and starts go without it.
    _analyticsService.SendEvent(VideoAdsAnalyticEvent(VideoAdsEventType::Watch, _adType, placement,
                                                      result, _levelProgressionHolder));
}

}  // namespace Game

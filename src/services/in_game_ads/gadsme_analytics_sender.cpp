/*
 * Subscribes to the ad provider's signals and sends analytics events when they fire. Scene loads
 * update one shared placement name, which the handlers read at the moment an ad signal arrives.
 * Until the first scene has been reported, that name is empty.
 */
#include "services/in_game_ads/gadsme_analytics_sender.h"

#include "foundation/scenes/scene_service.h"
#include "services/analytics/events/event_parameters.h"
#include "services/analytics/events/in_game_ad_events.h"
#include "services/analytics/events/video_ads_analytic_event.h"

namespace Game {

// Builds an `Event` from the content, the current scene name and the extra arguments. Those are
// captured by copy because the handler runs after this call has returned. The template is defined
// in this source file, so it can be instantiated only from here.
template <class Event, class... Args>
void GadsmeAnalyticsSender::Forward(Engine::Signal<const AdContentInfo&>& signal, Args... args) {
    signal.Subscribe(this, [this, args...](const AdContentInfo& content) {
        _analyticsService.SendEvent(Event(content, _placementName, args...));
    });
}

GadsmeAnalyticsSender::GadsmeAnalyticsSender(IAnalyticsService& analyticsService,
                                             ISceneService& sceneService, IInGameAds& inGameAds)
    : _analyticsService(analyticsService) {
    sceneService.OnSceneLoaded.Subscribe(
        this, [this](const std::string& sceneName) { _placementName = sceneName; });
    inGameAds.OnImpression.Subscribe(this, &GadsmeAnalyticsSender::ImpressionHandler);
    // Success and failure share one event type and differ only in the flag.
    Forward<AdContentLoadAnalyticsEvent>(inGameAds.OnContentLoaded, /*isLoaded=*/true);
    Forward<AdContentLoadAnalyticsEvent>(inGameAds.OnContentFailed, /*isLoaded=*/false);
    Forward<AdContentVisibleAnalyticsEvent>(inGameAds.OnContentVisible);
    Forward<AdContentViewableAnalyticsEvent>(inGameAds.OnContentViewable);
    Forward<AdContentClickedAnalyticsEvent>(inGameAds.OnContentClicked);
}

// Each impression gives two events: the first carries the scene name, the second the ad's own
// placement id.
void GadsmeAnalyticsSender::ImpressionHandler(const AdImpressionData& impression) {
    _analyticsService.SendEvent(GadsmeImpressionAnalyticsEvent(impression, _placementName));
    _analyticsService.SendEvent(VideoAdsAnalyticEvent(VideoAdsEventType::Watch, AdType::Gadsme,
                                                      impression.placementId,
                                                      EventParameters::ADS_WATCHED));
}

}  // namespace Game

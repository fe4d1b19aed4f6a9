/*
 * Forwards matching events to Facebook once its service is initialised, and activates the app on
 * start-up.
 */
#include "services/analytics/adapters/facebook_analytics_adapter.h"

#include "engine/core/text.h"

namespace Game {

void FacebookAnalyticsAdapter::SendEvent(const IAnalyticEvent& analyticEvent) {
    const auto* taken = dynamic_cast<const IFacebookEvent*>(&analyticEvent);
    if (!taken || !_service.IsInitialized()) {
        return;
    }
    Log(Engine::Format("ReportEvent -> name: {0}, value: {1}", taken->FBEventName(),
                       taken->FBValueToSum()));
    _service.LogAppEvent(taken->FBEventName(), taken->FBValueToSum(), taken->FacebookParameters());
}

Engine::Task FacebookAnalyticsAdapter::ActivateApp() {
    // The service may have been initialised already; then the wait is skipped and only the
    // activation follows.
    if (!_service.IsInitialized()) {
        co_await _service.Initialize();
    }
    _service.ActivateApp();
    Log("Initialized and Activated App");
}

}  // namespace Game

/*
 * Sends matching events to Firebase under the names and parameters of its own contract, and checks
 * the service's dependencies at start-up.
 */
#include "services/analytics/adapters/firebase_analytics_adapter.h"

#include "engine/core/text.h"

namespace Game {

void FirebaseAnalyticsAdapter::SendEvent(const IAnalyticEvent& analyticEvent) {
    if (const auto* taken = dynamic_cast<const IFirebaseEvent*>(&analyticEvent)) {
        Log("ReportEvent -> name: " + taken->FirebaseEventName());
        _service.LogEvent(taken->FirebaseEventName(), taken->FirebaseParameters());
    }
}

Engine::Task FirebaseAnalyticsAdapter::ResolveDependencies() {
    Log("Start resolving dependencies");
    const DependencyStatus status = co_await _service.CheckAndFixDependencies();
    // Any status but Available ends the start-up with a log line; the setting for uncaught
    // exceptions is then left unchanged.
    if (status != DependencyStatus::Available) {
        Log(Engine::Format(
            "Not all dependencies could be resolved: {0}. The service is not safe to use.",
            status));
        co_return;
    }
    Log(Engine::Format("Dependencies resolved successfully: {0}", status));
    _service.SetReportUncaughtExceptionsAsFatal(true);
}

}  // namespace Game

/*
 * Collects events in a container and has a sender deliver them while sending is possible.
 */
#include "services/analytics/analytics_service.h"

namespace Pelta::Analytics {

AnalyticsService::AnalyticsService(Engine::All<IAnalyticsAdapter> adapters)
    : _adapters(std::move(adapters)) {}

void AnalyticsService::Initialize() {
    // The adapters come first, so that sending does not start before they have been set up.
    _adaptersInitializer.InitializeAdapters();
    TryStartSending();
}

void AnalyticsService::SetSendingActive(bool isActive) {
    // The exchange comes first in the condition, so the new state is stored even before
    // initialisation, when the sender must not be touched yet.
    if (std::exchange(_sendingIsActive, isActive) == isActive || !IsInitialized()) {
        return;
    }
    if (isActive) {
        _eventsSender.StartSending();
    } else {
        _eventsSender.StopSending();
        _eventsSender.ForcingSendEvents();
    }
}

void AnalyticsService::SendEvent(std::shared_ptr<IAnalyticEvent> analyticEvent) {
    // Added whether or not sending is possible, so an early event waits in the container instead
    // of being lost.
    _eventsContainer.AddEvent(std::move(analyticEvent));
    TryStartSending();
}

void AnalyticsService::Dispose() {
    // Regular sending ends before the last forced one, which is skipped if sending is not
    // possible.
    _eventsSender.StopSending();
    if (CanSend()) {
        _eventsSender.ForcingSendEvents();
    }
}

void AnalyticsService::TryStartSending() {
    if (CanSend()) {
        _eventsSender.StartSending();
    }
}

}  // namespace Pelta::Analytics

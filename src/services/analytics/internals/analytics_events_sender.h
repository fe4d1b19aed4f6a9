#pragma once

#include "engine/core/task.h"
#include "services/analytics/analytics_adapter.h"
#include "services/analytics/internals/analytics_events_container.h"

namespace Pelta::Analytics::Internals {

/// Hands the queued events to the adapters. One that fails is logged, and holds nothing else up.
class AnalyticsEventsSender final : public Engine::Owner {
public:
    AnalyticsEventsSender(AnalyticsEventsContainer& events, const AnalyticsAdapters& adapters)
        : _events(events), _adapters(adapters) {}

    /// Sends one event in each frame until none is left. Does nothing if it is already doing so.
    void StartSending();
    void StopSending() { _loop.Cancel(); }
    /// Sends the rest of the batch in flight and then everything else, due or not, at once.
    void ForcingSendEvents();

private:
    Engine::Task SendLoop();
    void SendNextEvent();
    void SendEventToAllAdapters(const IAnalyticEvent& analyticEvent) const;

    AnalyticsEventsContainer& _events;
    const AnalyticsAdapters& _adapters;
    EventQueue _batch;
    Engine::Task _loop;
};

}  // namespace Pelta::Analytics::Internals

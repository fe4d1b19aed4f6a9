// The one door through which analytics events leave. An event waits until sending is active and
// the adapters are initialised; then the events go out in order, one in each frame.
//
//     analytics.SendEvent(MainScreenTechnicalAnalyticEvent(isFirstLaunch));
#pragma once

#include <memory>

#include "engine/core/container.h"
#include "services/analytics/analytic_event.h"
#include "services/analytics/internals/analytics_adapters_initializer.h"
#include "services/analytics/internals/analytics_events_sender.h"

namespace Pelta::Analytics {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual bool SendingIsActive() const = 0;
    virtual bool IsInitialized() const = 0;
    /// Starts the outside services. Not to be called before consent is settled.
    virtual void Initialize() = 0;
    /// Switching off first sends whatever was queued while it was on.
    virtual void SetSendingActive(bool isActive) = 0;
    virtual void SendEvent(std::shared_ptr<IAnalyticEvent> analyticEvent) = 0;

    template <std::derived_from<IAnalyticEvent> Event>
    void SendEvent(Event analyticEvent) {
        SendEvent(std::make_shared<Event>(std::move(analyticEvent)));
    }
};

class AnalyticsService final : public IAnalyticsService {
public:
    explicit AnalyticsService(Engine::All<IAnalyticsAdapter> adapters);

    bool SendingIsActive() const override { return _sendingIsActive; }
    bool IsInitialized() const override { return _adaptersInitializer.AdaptersInitialized(); }
    void Initialize() override;
    void SetSendingActive(bool isActive) override;
    void SendEvent(std::shared_ptr<IAnalyticEvent> analyticEvent) override;
    using IAnalyticsService::SendEvent;
    void Dispose();

private:
    bool CanSend() const { return _sendingIsActive && IsInitialized(); }
    void TryStartSending();

    AnalyticsAdapters _adapters;
    Internals::AnalyticsEventsContainer _eventsContainer;
    Internals::AnalyticsEventsSender _eventsSender{_eventsContainer, _adapters};
    Internals::AnalyticsAdaptersInitializer _adaptersInitializer{_adapters};
    bool _sendingIsActive = false;
};

}  // namespace Pelta::Analytics

namespace Game {
using Pelta::Analytics::IAnalyticsService;
}

/*
 * Declares the Facebook adapter, which starts initialisation in the background and sends events
 * only once that is done.
 */
#pragma once

#include "providers/analytics/social_analytics.h"
#include "services/analytics/adapters/base_analytics_adapter.h"

namespace Game {

class FacebookAnalyticsAdapter final : public BaseAnalyticsAdapter {
public:
    static constexpr const char* FACEBOOK_LOG_TAG = "FacebookAdapter";

    FacebookAnalyticsAdapter(ILogService& logService, ISocialAnalytics& service)
        : BaseAnalyticsAdapter(logService), _service(service) {}

    // The task is not awaited, so this may return before the app is activated.
    void Initialize() override { ActivateApp(); }
    /// Drops the event if the service has not finished initialising.
    void SendEvent(const IAnalyticEvent& analyticEvent) override;

private:
    const char* AdapterLogTag() const override { return FACEBOOK_LOG_TAG; }
    Engine::Task ActivateApp();

    ISocialAnalytics& _service;
};

}  // namespace Game

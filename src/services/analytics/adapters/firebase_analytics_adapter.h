/*
 * Declares the Firebase adapter. The dependency check and the sending of events run independently:
 * neither waits for the other.
 */
#pragma once

#include "providers/analytics/usage_analytics.h"
#include "services/analytics/adapters/base_analytics_adapter.h"

namespace Game {

class FirebaseAnalyticsAdapter final : public BaseAnalyticsAdapter {
public:
    static constexpr const char* FIREBASE_LOG_TAG = "FirebaseAdapter";

    FirebaseAnalyticsAdapter(ILogService& logService, IUsageAnalytics& service)
        : BaseAnalyticsAdapter(logService), _service(service) {}

    /// Events are forwarded even while the service's dependencies are still being checked.
    void Initialize() override { ResolveDependencies(); }
    void SendEvent(const IAnalyticEvent& analyticEvent) override;

private:
    const char* AdapterLogTag() const override { return FIREBASE_LOG_TAG; }
    // Suspends during the check and uses _service again afterwards, possibly long after Initialize
    // has returned.
    Engine::Task ResolveDependencies();

    IUsageAnalytics& _service;
};

}  // namespace Game

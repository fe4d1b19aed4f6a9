/*
 * Declares the AppMetrica adapter and its settings. The settings add no field to the provider's
 * configuration, only a way to describe and print it, so the adapter can hand them over as they
 * are.
 */
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "providers/analytics/event_analytics.h"
#include "services/analytics/adapters/base_analytics_adapter.h"

namespace Game {

struct AppMetricaAdapterSettings : EventAnalyticsConfiguration {
    void Describe(Engine::Fields& fields);
    /// Leaves the key out.
    std::string ToString() const;
};

class AppMetricaAnalyticsAdapter final : public BaseAnalyticsAdapter {
public:
    static constexpr const char* APPMETRICA_LOG_TAG = "AppMetricaAdapter";

    AppMetricaAnalyticsAdapter(ILogService& logService, const AppMetricaAdapterSettings& settings,
                               IEventAnalytics& service)
        : BaseAnalyticsAdapter(logService), _settings(settings), _service(service) {}

    void Initialize() override;
    void SendEvent(const IAnalyticEvent& analyticEvent) override;

private:
    const char* AdapterLogTag() const override { return APPMETRICA_LOG_TAG; }

    // A copy, so changing the original settings after construction has no effect here.
    AppMetricaAdapterSettings _settings;
    IEventAnalytics& _service;
};

}  // namespace Game

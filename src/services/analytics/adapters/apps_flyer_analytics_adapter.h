/*
 * Declares the AppsFlyer adapter, its settings and the component that listens for the results of
 * attribution. The adapter hands the component to the service at initialisation; the service
 * reports to it directly, apart from the flow of events.
 */
#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "providers/analytics/attribution.h"
#include "services/analytics/adapters/base_analytics_adapter.h"

namespace Game {

struct AppsFlyerAdapterSettings {
    std::string devKey;  ///< Never to be logged.
    std::string appID;
    std::string uwpAppID;
    std::string macOSAppID;
    // Passed to SetDebugMode before the service is initialised.
    bool isDebug = false;
    // Decides whether a listener for conversion data is created at all.
    bool getConversionData = false;
    // Handed to the service as the least time between two sessions.
    int appsFlyerSessionTimeout = 0;  ///< Seconds.

    void Describe(Engine::Fields& fields);
};

/// Writes what the attribution service finds out to that service's own log.
class AppsFlyerConversionAdapter final : public Engine::Component, public IConversionDataListener {
public:
    void Construct(IAttribution& service) { _service = &service; }

    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& attributionData) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

private:
    IAttribution* _service = nullptr;
};

class AppsFlyerAnalyticsAdapter final : public BaseAnalyticsAdapter {
public:
    static constexpr const char* APPS_FLYER_LOG_TAG = "AppsFlyerAdapter";

    AppsFlyerAnalyticsAdapter(ILogService& logService, const AppsFlyerAdapterSettings& settings,
                              IAttribution& service)
        : BaseAnalyticsAdapter(logService), _settings(settings), _service(service) {}

    void Initialize() override;
    void SendEvent(const IAnalyticEvent& analyticEvent) override;

private:
    const char* AdapterLogTag() const override { return APPS_FLYER_LOG_TAG; }
    // Both send methods take a contract, not an IAnalyticEvent, so SendEvent must first find out
    // that the event has it.
    void SendCommonEvent(const IAppsFlyerEvent& analyticEvent);
    void SendRevenueEvent(const IAppsFlyerRevenueEvent& analyticEvent);

    AppsFlyerAdapterSettings _settings;
    IAttribution& _service;
    // Empty unless getConversionData is set; filled in Initialize.
    Engine::Handle<AppsFlyerConversionAdapter> _conversionAdapter;
};

}  // namespace Game

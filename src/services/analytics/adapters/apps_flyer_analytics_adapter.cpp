/*
 * Connects analytics events to AppsFlyer, both as ordinary events and as ad revenue. Initialize
 * creates a listener for conversion data if the settings ask for it, then configures and starts
 * the service. SendEvent sorts each event by the contracts it implements and passes it to the
 * matching send method.
 */
#include "services/analytics/adapters/apps_flyer_analytics_adapter.h"

#include "foundation/extensions/dictionary_extensions.h"

namespace Game {

void AppsFlyerAdapterSettings::Describe(Engine::Fields& fields) {
    fields("devKey", devKey);
    fields("appID", appID);
    fields("uwpAppID", uwpAppID);
    fields("macOSAppID", macOSAppID);
    fields("isDebug", isDebug);
    fields("getConversionData", getConversionData);
    fields("appsFlyerSessionTimeout", appsFlyerSessionTimeout);
}

void AppsFlyerConversionAdapter::OnConversionDataSuccess(const std::string& conversionData) {
    _service->Log("didReceiveConversionData", conversionData);
}

void AppsFlyerConversionAdapter::OnConversionDataFail(const std::string& error) {
    _service->Log("didReceiveConversionDataWithError", error);
}

void AppsFlyerConversionAdapter::OnAppOpenAttribution(const std::string& attributionData) {
    _service->Log("onAppOpenAttribution", attributionData);
}

void AppsFlyerConversionAdapter::OnAppOpenAttributionFailure(const std::string& error) {
    _service->Log("onAppOpenAttributionFailure", error);
}

void AppsFlyerAnalyticsAdapter::Initialize() {
    // Without this setting the handle stays empty, and the service is initialised with no
    // listener.
    if (_settings.getConversionData) {
        _conversionAdapter = Engine::SceneObject::Create("AppsFlyerConversionDataAdapter")
                                 .AddComponent<AppsFlyerConversionAdapter>();
    }
    // Set first, so that the service's own start-up already runs in the chosen mode.
    _service.SetDebugMode(_settings.isDebug);
    _service.Initialize(_settings.devKey, _settings.appID, _conversionAdapter);
    _service.Start();
    _service.SetMinTimeBetweenSessions(_settings.appsFlyerSessionTimeout);
    _service.StartAdRevenue();
    Log("AppsFlyer created and started");
}

void AppsFlyerAnalyticsAdapter::SendEvent(const IAnalyticEvent& analyticEvent) {
    // The two checks are not alternatives: an event with both contracts is sent twice, once as an
    // ordinary event and once as revenue, and one with neither is ignored.
    if (const auto* common = dynamic_cast<const IAppsFlyerEvent*>(&analyticEvent)) {
        SendCommonEvent(*common);
    }
    if (const auto* revenue = dynamic_cast<const IAppsFlyerRevenueEvent*>(&analyticEvent)) {
        SendRevenueEvent(*revenue);
    }
}

void AppsFlyerAnalyticsAdapter::SendCommonEvent(const IAppsFlyerEvent& analyticEvent) {
    // The contract supplies its own name and parameters, so those of IAnalyticEvent are not used
    // and, unlike with AppMetrica, the name keeps its case.
    const std::string name = analyticEvent.AppsFlyerEventName();
    const TextParameters parameters = analyticEvent.AppsFlyerParameters();
    Log("ReportEvent -> name: " + name +
        ", params: " + StringExtensions::ToDebugString(parameters));
    _service.SendEvent(name, parameters);
}

void AppsFlyerAnalyticsAdapter::SendRevenueEvent(const IAppsFlyerRevenueEvent& analyticEvent) {
    // Keeps a failure from spreading to whoever delivers the event. The values are read inside the
    // block, so an exception from a getter is caught too; one not derived from std::exception
    // still passes.
    try {
        Log(Engine::Format("ReportRevenueEvent -> monetizationNetwork: {0}, mediationNetwork: {1}",
                           analyticEvent.MonetizationNetwork(),
                           analyticEvent.GetMediationNetwork()));
        _service.LogAdRevenue(analyticEvent.MonetizationNetwork(),
                              analyticEvent.GetMediationNetwork(), analyticEvent.EventRevenue(),
                              analyticEvent.RevenueCurrency(),
                              analyticEvent.AdditionalParameters());
    } catch (const std::exception& error) {
        LogError(std::string("LogAdRevenue exception. Message: ") + error.what());
    }
}

}  // namespace Game

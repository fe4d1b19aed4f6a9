/*
 * Connects analytics events to AppMetrica. Initialize ties the user profile to the device and
 * activates the service with the adapter's settings. SendEvent then forwards each event that
 * carries the AppMetrica contract, with its parameters as JSON text.
 */
#include "services/analytics/adapters/app_metrica_analytics_adapter.h"

#include "engine/platform/device.h"
#include "foundation/extensions/dictionary_extensions.h"

namespace Game {

void AppMetricaAdapterSettings::Describe(Engine::Fields& fields) {
    fields("apiKey", apiKey);
    fields("crashReporting", crashReporting);
    fields("sessionTimeout", sessionTimeout);
    fields("locationTracking", locationTracking);
    fields("logs", logs);
    fields("firstActivationAsUpdate", firstActivationAsUpdate);
    fields("dataSendingEnabled", dataSendingEnabled);
}

// The placeholders are numbered, so the arguments must keep the order of the labels.
std::string AppMetricaAdapterSettings::ToString() const {
    return Engine::Format(
        "AppMetricaAdapterSettings\n"
        "ApiKey: ****\n"
        "CrashReporting: {0}\n"
        "SessionTimeout: {1}\n"
        "LocationTracking: {2}\n"
        "Logs: {3}\n"
        "FirstActivationAsUpdate: {4}\n"
        "DataSendingEnabled: {5}",
        crashReporting, sessionTimeout, locationTracking, logs, firstActivationAsUpdate,
        dataSendingEnabled);
}

void AppMetricaAnalyticsAdapter::Initialize() {
    // This is the device's id, not an account's: two players on one device share a profile.
    const std::string& profileId = Engine::Device::Get().uniqueId;
    _service.SetUserProfileId(profileId);
    Log("User ProfileID [" + profileId + "] installed.");
    Log(_settings.ToString());
    _service.Activate(_settings);
}

void AppMetricaAnalyticsAdapter::SendEvent(const IAnalyticEvent& analyticEvent) {
    // The contract serves only as a mark here; name and parameters come from IAnalyticEvent.
    if (!dynamic_cast<const IAppMetricaEvent*>(&analyticEvent)) {
        return;
    }
    // Names that differ only in case become one: "LevelStart" is reported as "levelstart".
    const std::string name = Engine::ToLower(analyticEvent.Name());
    const Engine::Json& parameters = analyticEvent.Parameters();
    if (parameters.IsNull()) {
        Log("ReportEvent -> name: " + name + ", params: ");
        _service.ReportEvent(name, std::nullopt);
    } else {
        Log("ReportEvent -> name: " + name +
            ", params: " + StringExtensions::ToDebugString(parameters.AsObject()));
        _service.ReportEvent(name, parameters.Dump());
    }
    // Comes after the report, so that the flush includes this event.
    if (analyticEvent.IsForcedSend()) {
        _service.SendEventsBuffer();
    }
}

}  // namespace Game

// The four analytics services on this device. Each writes what it is handed to a file of its own,
// at once, and sends nothing anywhere. They have no accounts or sessions, so what configures those
// is of no consequence.
#pragma once

#include <optional>
#include <string>

#include "providers/analytics/attribution.h"
#include "providers/analytics/event_analytics.h"
#include "providers/analytics/event_file.h"
#include "providers/analytics/social_analytics.h"
#include "providers/analytics/usage_analytics.h"

namespace Game {

class LocalEventAnalytics final : public IEventAnalytics {
public:
    void SetUserProfileId(const std::string&) override {}
    void Activate(const EventAnalyticsConfiguration& configuration) override;
    void ReportEvent(const std::string& name,
                     const std::optional<std::string>& parameters) override;
    void SendEventsBuffer() override {}

private:
    EventFile _file{"events"};
    bool _isSending = false;
};

/// Takes every installation for one that no campaign has brought.
class LocalAttribution final : public IAttribution, public Engine::Owner {
public:
    void SetDebugMode(bool isDebug) override { _isDebug = isDebug; }
    void Initialize(const std::string& developerKey, const std::string& appId,
                    Engine::Handle<IConversionDataListener> listener) override;
    void Start() override;
    void SetMinTimeBetweenSessions(int) override {}
    void StartAdRevenue() override { _takesAdRevenue = true; }

    void SendEvent(const std::string& name, const TextParameters& parameters) override;
    void LogAdRevenue(const std::string& monetizationNetwork, MediationNetwork mediationNetwork,
                      double revenue, const std::string& currency,
                      const TextParameters& parameters) override;
    /// Only in debug mode.
    void Log(const std::string& label, const std::string& text) override;

private:
    EventFile _file{"attribution"};
    Engine::Handle<IConversionDataListener> _listener;
    bool _isDebug = false;
    bool _takesAdRevenue = false;
};

class LocalUsageAnalytics final : public IUsageAnalytics, public Engine::Owner {
public:
    Engine::TaskOf<DependencyStatus> CheckAndFixDependencies() override;
    void LogEvent(const std::string& name, const Engine::Json& parameters) override;
    void SetReportUncaughtExceptionsAsFatal(bool) override {}

private:
    EventFile _file{"usage"};
};

class LocalSocialAnalytics final : public ISocialAnalytics, public Engine::Owner {
public:
    bool IsInitialized() const override { return _isInitialized; }
    Engine::Task Initialize() override;
    void ActivateApp() override { _file.Append("activate_app", {}); }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const Engine::Json& parameters) override;
    void LogPurchase(float amount, const std::string& currency,
                     const Engine::Json& parameters) override;

private:
    EventFile _file{"social"};
    bool _isInitialized = false;
};

}  // namespace Game

#pragma once

#include <optional>
#include <string>

namespace Game {

struct EventAnalyticsConfiguration {
    std::string apiKey;  ///< Never to be logged.
    bool crashReporting = true;
    int sessionTimeout = 10;  ///< Seconds.
    bool locationTracking = false;
    bool logs = false;
    bool firstActivationAsUpdate = true;
    bool dataSendingEnabled = true;
};

/// The service that hears how the game is played.
class IEventAnalytics {
public:
    virtual ~IEventAnalytics() = default;

    virtual void SetUserProfileId(const std::string& id) = 0;
    virtual void Activate(const EventAnalyticsConfiguration& configuration) = 0;
    /// `parameters` is the text of one JSON object.
    virtual void ReportEvent(const std::string& name,
                             const std::optional<std::string>& parameters) = 0;
    /// Sends whatever it is holding back, now.
    virtual void SendEventsBuffer() = 0;
};

}  // namespace Game

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/owner.h"

namespace Game {

/// Names and texts, in the order in which they are reported.
using TextParameters = std::vector<std::pair<std::string, std::string>>;

/// Through whom an ad was sold.
enum class MediationNetwork { Direct, Applovin };

/// Learns where an installation or an opening of the game came from.
class IConversionDataListener {
public:
    virtual ~IConversionDataListener() = default;

    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

/// The service that ties players and ad revenue to the campaign that brought them.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void SetDebugMode(bool isDebug) = 0;
    /// `listener` may be empty.
    virtual void Initialize(const std::string& developerKey, const std::string& appId,
                            Engine::Handle<IConversionDataListener> listener) = 0;
    virtual void Start() = 0;
    virtual void SetMinTimeBetweenSessions(int seconds) = 0;
    virtual void StartAdRevenue() = 0;

    virtual void SendEvent(const std::string& name, const TextParameters& parameters) = 0;
    virtual void LogAdRevenue(const std::string& monetizationNetwork,
                              MediationNetwork mediationNetwork, double revenue,
                              const std::string& currency, const TextParameters& parameters) = 0;
    /// Writes a line to the service's own log.
    virtual void Log(const std::string& label, const std::string& text) = 0;
};

}  // namespace Game

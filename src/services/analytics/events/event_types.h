// The contracts by which an event names the services that take it.
#pragma once

#include <string>

#include "providers/analytics/attribution.h"
#include "services/analytics/analytic_event.h"

namespace Game {

using Pelta::Analytics::IAnalyticEvent;

/// Is reported by its name and parameters as they stand.
class IAppMetricaEvent : public virtual IAnalyticEvent {};

class IAppsFlyerEvent : public virtual IAnalyticEvent {
public:
    virtual std::string AppsFlyerEventName() const = 0;
    virtual TextParameters AppsFlyerParameters() const = 0;
};

class IAppsFlyerRevenueEvent : public virtual IAnalyticEvent {
public:
    virtual std::string MonetizationNetwork() const = 0;
    virtual MediationNetwork GetMediationNetwork() const = 0;
    virtual double EventRevenue() const = 0;
    virtual std::string RevenueCurrency() const = 0;
    virtual TextParameters AdditionalParameters() const = 0;
};

class IFacebookEvent : public virtual IAnalyticEvent {
public:
    virtual std::string FBEventName() const = 0;
    virtual float FBValueToSum() const = 0;
    virtual Engine::Json FacebookParameters() const = 0;
};

class IFirebaseEvent : public virtual IAnalyticEvent {
public:
    virtual std::string FirebaseEventName() const = 0;
    /// Null if there are none.
    virtual Engine::Json FirebaseParameters() const = 0;
};

}  // namespace Game

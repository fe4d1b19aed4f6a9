/*
 * Declares the events that report what an ad earned. Each joins AnalyticEventBase to the
 * interfaces of the services that take it. Those all inherit IAnalyticEvent virtually, so the
 * base's Name(), IsForcedSend() and Parameters() serve every interface at once. Neither is an
 * IAppMetricaEvent.
 */
#pragma once

#include "providers/ads/ad_mediation.h"
#include "services/analytics/events/analytic_event_base.h"
#include "services/analytics/events/event_parameters.h"

namespace Game {

/// A revenue as the social network counts it: it would round anything under a cent away.
float AtLeastOneCent(double revenue);

/// What a full-screen ad has earned, in the form that each of three services takes.
class RevenuePaidAnalyticsEvent final : public AnalyticEventBase,
                                        public IFirebaseEvent,
                                        public IAppsFlyerRevenueEvent,
                                        public IFacebookEvent {
public:
    // Reported with every amount of this event; the revenue itself is not converted, so it must
    // already be in this currency.
    static constexpr const char* CURRENCY_CODE = "USD";
    // One event stands for one paid ad.
    static constexpr int FB_NUM_ITEMS = 1;

    RevenuePaidAnalyticsEvent(AdsType adsType, AdInfo adInfo);

    std::string FirebaseEventName() const override;
    Engine::Json FirebaseParameters() const override;

    std::string MonetizationNetwork() const override { return _adInfo.networkName; }
    MediationNetwork GetMediationNetwork() const override { return MediationNetwork::Applovin; }
    // The exact amount, while FBValueToSum gives at least 0.01.
    double EventRevenue() const override { return _adInfo.revenue; }
    std::string RevenueCurrency() const override { return CURRENCY_CODE; }
    TextParameters AdditionalParameters() const override;

    std::string FBEventName() const override;
    float FBValueToSum() const override { return AtLeastOneCent(_adInfo.revenue); }
    Engine::Json FacebookParameters() const override;

private:
    // Needed only for Facebook's content type.
    AdsType _adsType;
    AdInfo _adInfo;
};

// Reports a single impression to Firebase alone.
class ImpressionAnalyticEvent final : public AnalyticEventBase, public IFirebaseEvent {
public:
    static constexpr const char* CURRENCY_CODE = "USD";
    static constexpr const char* PLATFORM_NAME = "AppLovin";

    explicit ImpressionAnalyticEvent(AdInfo adInfo);

    // Here the common name, "ad_impression", is also Firebase's, unlike in
    // RevenuePaidAnalyticsEvent, which has to give another.
    std::string FirebaseEventName() const override { return Name(); }
    Engine::Json FirebaseParameters() const override;

private:
    AdInfo _adInfo;
};

}  // namespace Game

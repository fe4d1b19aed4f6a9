/*
 * Puts the revenue of an ad into the shape each service expects. The events keep the AdInfo and
 * build their parameters when a service asks, so the shared Parameters() stays unfilled. Firebase
 * and AppsFlyer get the revenue as it is; only Facebook's is raised to a cent.
 */
#include "services/analytics/events/revenue_events.h"

#include <algorithm>

#include "services/analytics/events/event_names.h"

namespace Game {

using namespace EventParameters;
using Engine::Json;

float AtLeastOneCent(double revenue) {
    // A revenue of 0.004 becomes 0.01, and 0.25 stays 0.25. Zero and negative amounts also become
    // 0.01.
    return std::max(float(revenue), 0.01f);
}

RevenuePaidAnalyticsEvent::RevenuePaidAnalyticsEvent(AdsType adsType, AdInfo adInfo)
    : AnalyticEventBase(EventNames::DEFAULT, Sending::Buffered),
      _adsType(adsType),
      _adInfo(std::move(adInfo)) {}

std::string RevenuePaidAnalyticsEvent::FirebaseEventName() const {
    return EventNames::PURCHASE;
}

Json RevenuePaidAnalyticsEvent::FirebaseParameters() const {
    // The revenue goes out unraised here: 0.004 stays 0.004.
    return Json::Object({
        {REVENUE_UNIT_ID, _adInfo.adUnitIdentifier},
        {REVENUE_CURRENCY, CURRENCY_CODE},
        {REVENUE_NETWORK_NAME, _adInfo.networkName},
        {REVENUE_VALUE, _adInfo.revenue},
        {REVENUE_LOCATION, _adInfo.countryCode},
    });
}

TextParameters RevenuePaidAnalyticsEvent::AdditionalParameters() const {
    return {{AF_AD_UNIT_ID, _adInfo.adUnitIdentifier}};
}

std::string RevenuePaidAnalyticsEvent::FBEventName() const {
    return EventNames::FACEBOOK_REVENUE;
}

Json RevenuePaidAnalyticsEvent::FacebookParameters() const {
    // The value comes from FBValueToSum, so the parameter and the sum always agree. The qualified
    // FB_NUM_ITEMS is the key; the plain one is the class's own count, which hides it.
    return Json::Object({
        {FB_VALUE, FBValueToSum()},
        {EventParameters::FB_NUM_ITEMS, FB_NUM_ITEMS},
        {FB_CURRENCY, CURRENCY_CODE},
        {FB_CONTENT_TYPE, GetAdsType(_adsType)},
        {FB_CONTENT_ID, _adInfo.networkName},
    });
}

ImpressionAnalyticEvent::ImpressionAnalyticEvent(AdInfo adInfo)
    : AnalyticEventBase(EventNames::AD_IMPRESSION, Sending::Buffered), _adInfo(std::move(adInfo)) {}

// Built anew at each call from the stored AdInfo, with the revenue unraised.
Json ImpressionAnalyticEvent::FirebaseParameters() const {
    return Json::Object({
        {AD_PLATFORM, PLATFORM_NAME},
        {AD_SOURCE, _adInfo.networkName},
        {AD_UNIT_NAME, _adInfo.adUnitIdentifier},
        {AD_FORMAT, _adInfo.adFormat},
        {AD_VALUE, _adInfo.revenue},
        {AD_CURRENCY, CURRENCY_CODE},
    });
}

}  // namespace Game

/*
 * Builds the events about ads on in-game surfaces: an impression with its revenue, and content
 * that was loaded, became visible or viewable, or was clicked. Each constructor fills the
 * parameters at once, and nothing is added later. The content events share one base constructor
 * and differ in their names; only the load event adds a result. All of them are marked forced.
 */
#include "services/analytics/events/in_game_ad_events.h"

#include <stdexcept>

#include "engine/platform/network.h"
#include "services/analytics/events/event_names.h"
#include "services/analytics/events/event_parameters.h"

namespace Game {

using namespace EventParameters;

GadsmeImpressionAnalyticsEvent::GadsmeImpressionAnalyticsEvent(
    const AdImpressionData& impressionData, std::string_view placementName)
    : AppMetricaEventBase(EventNames::GADSME_ADS_IMPRESSION, Sending::Forced) {
    Add(GADSME_FORMAT, impressionData.format.name);
    // May throw for a format without a reported type, and then no event comes into being.
    Add(GADSME_AD_TYPE, GetAdType(impressionData.format));
    Add(GADSME_PLACEMENT_NAME, placementName);
    // Read while the event is built. An event can wait before it is sent, so this tells of the
    // connection at the impression, not at the sending.
    Add(GADSME_CONNECTION, Engine::Network::IsReachable());
    Add(GADSME_PLACEMENT_ID, impressionData.format.id);
    Add(GADSME_CURRENCY, impressionData.currency);
    // The net amount as it was handed in, in the currency named just above; there is no conversion
    // and no lower limit such as AtLeastOneCent sets.
    Add(GADSME_REVENUE, impressionData.netRevenue);
    Add(GADSME_LINE_ITEM_TYPE, impressionData.lineItemType);
    Add(GADSME_COUNTRY_CODE, impressionData.countryCode);
}

// A banner format gives "banner". None, or a value outside the enumerators, leaves the switch and
// ends at the throw.
const char* GadsmeImpressionAnalyticsEvent::GetAdType(const AdFormat& format) {
    switch (format.kind) {
        case AdFormatKind::Video:
            return VIDEO_TYPE;
        case AdFormatKind::Banner:
            return BANNER_TYPE;
        case AdFormatKind::Audio:
            return AUDIO_TYPE;
        // Named instead of covered by a default, so that a compiler can warn when a new kind has
        // no case.
        case AdFormatKind::None:
            break;
    }
    // The text carries the format's name, not its kind: a format named "X" of kind None gives
    // "Unsupported ad format X".
    throw std::invalid_argument("Unsupported ad format " + format.name);
}

// Takes the name from the derived class and adds what the content events have in common. No
// revenue or currency is reported here; those belong to the impression.
AdContentAnalyticsEventBase::AdContentAnalyticsEventBase(const char* name,
                                                         const AdContentInfo& contentInfo,
                                                         std::string_view placementName,
                                                         std::string_view result)
    : AppMetricaEventBase(name, Sending::Forced) {
    Add(GADSME_PLACEMENT_NAME, placementName);
    Add(GADSME_PLACEMENT_ID, contentInfo.format.id);
    // Without a result the key is absent, not blank, so the visible, viewable and click events
    // carry no "result" at all.
    if (!result.empty()) {
        Add(GADSME_RESULT, result);
    }
    Add(GADSME_FORMAT, contentInfo.format.name);
    Add(GADSME_LINE_ITEM_TYPE, contentInfo.lineItemType);
}

// A failed load is reported too, under the same event name: true gives the result "loaded", false
// gives "failed".
AdContentLoadAnalyticsEvent::AdContentLoadAnalyticsEvent(const AdContentInfo& contentInfo,
                                                         std::string_view placementName,
                                                         bool isLoaded)
    : AdContentAnalyticsEventBase(EventNames::GADSME_ADS_LOADED, contentInfo, placementName,
                                  isLoaded ? LOADED : FAILED) {}

AdContentVisibleAnalyticsEvent::AdContentVisibleAnalyticsEvent(const AdContentInfo& contentInfo,
                                                               std::string_view placementName)
    : AdContentAnalyticsEventBase(EventNames::GADSME_ADS_VISIBLE, contentInfo, placementName) {}

AdContentViewableAnalyticsEvent::AdContentViewableAnalyticsEvent(const AdContentInfo& contentInfo,
                                                                 std::string_view placementName)
    : AdContentAnalyticsEventBase(EventNames::GADSME_ADS_VIEWABLE, contentInfo, placementName) {}

AdContentClickedAnalyticsEvent::AdContentClickedAnalyticsEvent(const AdContentInfo& contentInfo,
                                                               std::string_view placementName)
    : AdContentAnalyticsEventBase(EventNames::GADSME_ADS_CLICK, contentInfo, placementName) {}

}  // namespace Game

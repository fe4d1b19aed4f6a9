/*
 * Reports the skin a level is started with and the unlocking of a skin, both buffered.
 */
#include "services/analytics/events/skin_events.h"

#include "engine/core/text.h"
#include "services/analytics/events/event_names.h"
#include "services/analytics/events/event_parameters.h"

namespace Game {

using namespace EventParameters;

// The name comes first here and the type second; SkinUnlockedAnalyticsEvent takes them the other
// way round, and the compiler cannot notice a swap.
StartSkinAnalyticsEvent::StartSkinAnalyticsEvent(std::string_view skinName,
                                                 std::string_view skinType)
    : AppMetricaEventBase(EventNames::START_SKIN, Sending::Buffered) {
    Add(SKIN_NAME, Engine::ToLower(skinName));
    Add(SKIN_TYPE, Engine::ToLower(skinType));
}

SkinUnlockedAnalyticsEvent::SkinUnlockedAnalyticsEvent(std::string_view skinType,
                                                       std::string_view skinName,
                                                       std::string_view unlockType)
    : AppMetricaEventBase(EventNames::SKIN_UNLOCK, Sending::Buffered) {
    // These values leave as given: "Ninja" stays "Ninja", while the start event would send
    // "ninja".
    Add(SKIN_TYPE, skinType);
    Add(SKIN_NAME, skinName);
    Add(SKIN_UNLOCK_TYPE, unlockType);
}

}  // namespace Game

#pragma once

#include <string_view>

#include "services/analytics/events/analytic_event_base.h"

namespace Game {

/// The skin in which the player starts a level. `skinType` is the role's category.
class StartSkinAnalyticsEvent final : public AppMetricaEventBase {
public:
    StartSkinAnalyticsEvent(std::string_view skinName, std::string_view skinType);
};

/// `unlockType` is one of `Placements`.
class SkinUnlockedAnalyticsEvent final : public AppMetricaEventBase {
public:
    SkinUnlockedAnalyticsEvent(std::string_view skinType, std::string_view skinName,
                               std::string_view unlockType);
};

}  // namespace Game

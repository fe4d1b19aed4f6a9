/*
 * Declares the events sent when a level starts and when it finishes, both built on one description
 * of the level.
 */
#pragma once

#include "flow/progression/level_progression_data.h"
#include "services/analytics/events/analytic_event_base.h"

namespace Game {

/// Says which level a match is played on.
class LevelProgressionAnalyticsEventBase : public AppMetricaEventBase {
protected:
    LevelProgressionAnalyticsEventBase(std::string name, const StartLevelProgressionData& data);
};

class StartLevelProgressionAnalyticsEvent final : public LevelProgressionAnalyticsEventBase {
public:
    explicit StartLevelProgressionAnalyticsEvent(const StartLevelProgressionData& data);
};

// Adds the result, time, progress and continue value to what the start event carries.
class FinishLevelProgressionAnalyticsEvent final : public LevelProgressionAnalyticsEventBase {
public:
    explicit FinishLevelProgressionAnalyticsEvent(const FinishLevelProgressionData& data);
};

}  // namespace Game

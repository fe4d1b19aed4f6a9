/*
 * Describes a level at the start and at the end of a match. The base constructor adds the level's
 * parameters for both, so the two events can be matched by the same keys; the finish event then
 * adds the outcome.
 */
#include "services/analytics/events/level_events.h"

#include "engine/core/text.h"
#include "services/analytics/events/event_names.h"
#include "services/analytics/events/event_parameters.h"

namespace Game {

using namespace EventParameters;
using Engine::ToLower;

LevelProgressionAnalyticsEventBase::LevelProgressionAnalyticsEventBase(
    std::string name, const StartLevelProgressionData& data)
    : AppMetricaEventBase(std::move(name), Sending::Forced) {
    Add(LEVEL_NUMBER, data.LevelNumber);
    // Lower-cased so that one name written in two ways gives one value: "Forest" and "forest" both
    // leave as "forest".
    Add(LEVEL_NAME, ToLower(data.LevelName));
    Add(LEVEL_COUNT, data.TotalGamesPlayed);
    Add(LEVEL_DIFF, ToLower(data.LevelDifficult));
    Add(LEVEL_LOOP, data.LevelLoop);
    // Sent as text, unlike the loop value above it.
    Add(LEVEL_RANDOM, Engine::ToText(data.LevelRandom));
    Add(LEVEL_TYPE, ToLower(data.LevelType));
    Add(LEVEL_GAME_MODE, ToLower(data.GameMode));
}

StartLevelProgressionAnalyticsEvent::StartLevelProgressionAnalyticsEvent(
    const StartLevelProgressionData& data)
    : LevelProgressionAnalyticsEventBase(EventNames::LEVEL_START, data) {}

// The base takes the finish data as StartLevelProgressionData, so the level is described exactly
// as at the start.
FinishLevelProgressionAnalyticsEvent::FinishLevelProgressionAnalyticsEvent(
    const FinishLevelProgressionData& data)
    : LevelProgressionAnalyticsEventBase(EventNames::LEVEL_FINISH, data) {
    Add(LEVEL_RESULT, ToLower(data.LevelResult));
    Add(LEVEL_TIME, data.Time);
    Add(LEVEL_PROGRESS, data.Progress);
    Add(LEVEL_CONTINUE, data.Continue);
}

}  // namespace Game

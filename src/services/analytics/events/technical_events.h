/*
 * Declares one event for each step of the start, in the order in which the steps are numbered, and
 * a separate one for the device. A caller of a step event supplies only whether this is the first
 * launch; the rest is read by the constructors.
 */
#pragma once

#include <cstdint>

#include "services/analytics/events/analytic_event_base.h"

namespace Game {

/// One step on the way from the start of the program to the lobby.
class TechnicalAnalyticsEventBase : public AppMetricaEventBase {
protected:
    // `stepName` is one of `TechnicalSteps`. The readings are taken here, so build the event when
    // the step happens.
    TechnicalAnalyticsEventBase(const char* stepName, bool isFirstLaunch);

private:
    /// Whole mebibytes.
    static std::int64_t GetAvailableMemory();
};

// The only step that also describes the device's model, system and screen.
class AppStartTechnicalAnalyticEvent final : public TechnicalAnalyticsEventBase {
public:
    explicit AppStartTechnicalAnalyticEvent(bool isFirstLaunch);
};

class InitStartTechnicalAnalyticEvent final : public TechnicalAnalyticsEventBase {
public:
    explicit InitStartTechnicalAnalyticEvent(bool isFirstLaunch);
};

class InitFinishTechnicalAnalyticEvent final : public TechnicalAnalyticsEventBase {
public:
    explicit InitFinishTechnicalAnalyticEvent(bool isFirstLaunch);
};

class BundlesLoadStartTechnicalAnalyticEvent final : public TechnicalAnalyticsEventBase {
public:
    explicit BundlesLoadStartTechnicalAnalyticEvent(bool isFirstLaunch);
};

class BundlesLoadFinishTechnicalAnalyticEvent final : public TechnicalAnalyticsEventBase {
public:
    explicit BundlesLoadFinishTechnicalAnalyticEvent(bool isFirstLaunch);
};

// Closes the sequence, with the common parameters alone.
class MainScreenTechnicalAnalyticEvent final : public TechnicalAnalyticsEventBase {
public:
    explicit MainScreenTechnicalAnalyticEvent(bool isFirstLaunch);
};

/// Describes the device, once for each installation.
class TechnicalAnalyticsEvent final : public AppMetricaEventBase {
public:
    // Takes no arguments: everything comes from the current Device and Screen, which must
    // therefore be ready. Nothing here keeps it from being sent twice; that is up to the caller.
    TechnicalAnalyticsEvent();
};

}  // namespace Game

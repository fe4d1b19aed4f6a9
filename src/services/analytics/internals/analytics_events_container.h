#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "services/analytics/analytic_event.h"

namespace Pelta::Analytics::Internals {

using EventQueue = std::deque<std::shared_ptr<IAnalyticEvent>>;

/// The events that wait to be sent. Ordinary ones leave first, in the order of their arrival.
class AnalyticsEventsContainer {
public:
    bool IsEmpty() const { return _cachedEvents.empty() && _cachedMultipleEvents.empty(); }
    void AddEvent(std::shared_ptr<IAnalyticEvent> analyticEvent);
    /// Leaves behind the merging events that are not yet due.
    EventQueue GetAndClearReadyEvents();
    EventQueue GetAndClearAllEvents();

private:
    EventQueue _cachedEvents;
    std::vector<std::shared_ptr<IMultipleAnalyticEvent>> _cachedMultipleEvents;  ///< One a class.
};

}  // namespace Pelta::Analytics::Internals

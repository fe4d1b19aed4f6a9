/*
 * Holds events until a sender takes them. Ordinary events queue up as they come, while a merging
 * event is folded into the pending one of its class if there is one. Taking events hands them over
 * and removes them from here.
 */
#include "services/analytics/internals/analytics_events_container.h"

#include <utility>

#include "engine/core/type.h"

namespace Pelta::Analytics::Internals {

void AnalyticsEventsContainer::AddEvent(std::shared_ptr<IAnalyticEvent> analyticEvent) {
    auto merging = std::dynamic_pointer_cast<IMultipleAnalyticEvent>(analyticEvent);
    if (!merging) {
        _cachedEvents.push_back(std::move(analyticEvent));
        return;
    }
    for (const auto& pending : _cachedMultipleEvents) {
        // The concrete class alone decides. The newcomer is absorbed and not queued itself.
        if (Engine::Type::Of(*pending) == Engine::Type::Of(*merging)) {
            pending->MergingEvents(*merging);
            return;
        }
    }
    _cachedMultipleEvents.push_back(std::move(merging));
}

EventQueue AnalyticsEventsContainer::GetAndClearReadyEvents() {
    EventQueue ready = std::exchange(_cachedEvents, {});
    // The member is emptied first, so events that are not due can be put back during the loop.
    for (auto& pending : std::exchange(_cachedMultipleEvents, {})) {
        if (pending->IsReadyToSend()) {
            ready.push_back(std::move(pending));
        } else {
            _cachedMultipleEvents.push_back(std::move(pending));
        }
    }
    return ready;
}

EventQueue AnalyticsEventsContainer::GetAndClearAllEvents() {
    EventQueue all = std::exchange(_cachedEvents, {});
    all.insert(all.end(), _cachedMultipleEvents.begin(), _cachedMultipleEvents.end());
    _cachedMultipleEvents.clear();
    return all;
}

}  // namespace Pelta::Analytics::Internals

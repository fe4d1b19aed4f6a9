/*
 * Passes queued events to each adapter, either one a frame from a coroutine or all at once. Both
 * ways draw on the same batch, so events that the loop has already taken from the container are
 * not lost to a forced send.
 */
#include "services/analytics/internals/analytics_events_sender.h"

#include "engine/core/log.h"

namespace Pelta::Analytics::Internals {

void AnalyticsEventsSender::StartSending() {
    if (!_loop.IsRunning()) {
        _loop = SendLoop();
    }
}

void AnalyticsEventsSender::ForcingSendEvents() {
    for (auto& analyticEvent : _events.GetAndClearAllEvents()) {
        _batch.push_back(std::move(analyticEvent));
    }
    while (!_batch.empty()) {
        SendNextEvent();
    }
}

Engine::Task AnalyticsEventsSender::SendLoop() {
    while (!_batch.empty() || !_events.IsEmpty()) {
        // A stopped loop may have left a batch behind, which goes out before newer events.
        if (_batch.empty()) {
            _batch = _events.GetAndClearReadyEvents();
        }
        while (!_batch.empty()) {
            SendNextEvent();
            co_await Engine::NextFrame();
        }
        // If only merging events that are not due remain, this wait keeps the loop from spinning
        // within one frame.
        co_await Engine::NextFrame();
    }
}

void AnalyticsEventsSender::SendNextEvent() {
    const std::shared_ptr<IAnalyticEvent> analyticEvent = std::move(_batch.front());
    _batch.pop_front();
    SendEventToAllAdapters(*analyticEvent);
}

void AnalyticsEventsSender::SendEventToAllAdapters(const IAnalyticEvent& analyticEvent) const {
    for (IAnalyticsAdapter* adapter : _adapters) {
        Engine::Guarded([&] { adapter->SendEvent(analyticEvent); });
    }
}

}  // namespace Pelta::Analytics::Internals

/*
 * Starts the adapters and cuts the caller's list, held by reference, down to those that started,
 * in their old order.
 */
#include "services/analytics/internals/analytics_adapters_initializer.h"

#include "engine/core/log.h"

namespace Pelta::Analytics::Internals {

void AnalyticsAdaptersInitializer::InitializeAdapters() {
    if (_adaptersInitialized) {
        return;
    }
    AnalyticsAdapters started;
    for (IAnalyticsAdapter* adapter : _adapters) {
        if (Engine::Guarded([adapter] { adapter->Initialize(); })) {
            started.push_back(adapter);
        }
    }
    // Replaced only now, because the loop above walks this list.
    _adapters = std::move(started);
    _adaptersInitialized = true;
}

}  // namespace Pelta::Analytics::Internals

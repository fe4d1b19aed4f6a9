#pragma once

#include "services/analytics/analytics_adapter.h"

namespace Pelta::Analytics::Internals {

class AnalyticsAdaptersInitializer {
public:
    explicit AnalyticsAdaptersInitializer(AnalyticsAdapters& adapters) : _adapters(adapters) {}

    bool AdaptersInitialized() const { return _adaptersInitialized; }
    /// Works once. An adapter that fails is logged and taken off the list, and the rest go on.
    void InitializeAdapters();

private:
    AnalyticsAdapters& _adapters;
    bool _adaptersInitialized = false;
};

}  // namespace Pelta::Analytics::Internals

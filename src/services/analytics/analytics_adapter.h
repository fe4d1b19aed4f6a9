#pragma once

#include <vector>

#include "services/analytics/analytic_event.h"

namespace Pelta::Analytics {

/// Connects the pipeline to one outside service. It is handed every event and picks its own.
class IAnalyticsAdapter {
public:
    virtual ~IAnalyticsAdapter() = default;

    virtual void Initialize() = 0;
    virtual void SendEvent(const IAnalyticEvent& analyticEvent) = 0;
};

/// In the order of initialisation and of delivery.
using AnalyticsAdapters = std::vector<IAnalyticsAdapter*>;

}  // namespace Pelta::Analytics

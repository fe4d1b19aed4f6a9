#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/task.h"

namespace Game {

enum class DependencyStatus { Available, Unavailable };

/// The second analytics service, which hears of revenue and of crashes.
class IUsageAnalytics {
public:
    virtual ~IUsageAnalytics() = default;

    virtual Engine::TaskOf<DependencyStatus> CheckAndFixDependencies() = 0;
    /// `parameters` is an object, or null for none.
    virtual void LogEvent(const std::string& name, const Engine::Json& parameters) = 0;
    virtual void SetReportUncaughtExceptionsAsFatal(bool isFatal) = 0;
};

}  // namespace Game

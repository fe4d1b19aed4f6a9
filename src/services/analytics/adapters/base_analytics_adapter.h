/*
 * Gives the adapters common logging: each message goes out under a shared tag and the adapter's
 * own.
 */
#pragma once

#include <string_view>

#include "foundation/logging/log_service.h"
#include "services/analytics/analytics_adapter.h"
#include "services/analytics/events/event_types.h"

namespace Game {

class BaseAnalyticsAdapter : public Pelta::Analytics::IAnalyticsAdapter, public Engine::Owner {
public:
    static constexpr const char* SERVICE_LOG_TAG = "AnalyticAdapters";

protected:
    explicit BaseAnalyticsAdapter(ILogService& logService) : _logService(logService) {}

    // Log and LogError call this, so neither may be used from the constructor of this class, where
    // the derived version does not exist yet.
    virtual const char* AdapterLogTag() const = 0;

    void Log(std::string_view message) const {
        _logService.Log(message, SERVICE_LOG_TAG, AdapterLogTag());
    }
    void LogError(std::string_view message) const {
        _logService.Log(message, LogType::Error, SERVICE_LOG_TAG, AdapterLogTag());
    }

private:
    ILogService& _logService;
};

}  // namespace Game

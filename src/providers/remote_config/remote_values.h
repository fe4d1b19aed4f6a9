#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/core/task.h"

namespace Game {

/// Named texts that can be changed without an update. Fetched ones count once they are activated.
class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;

    /// Values younger than the expiration need not be fetched again.
    virtual Engine::Task Fetch(float cacheExpirationSeconds) = 0;
    virtual bool HasLastFetchSucceeded() const = 0;
    virtual Engine::Task Activate() = 0;
    /// Empty if there is no such value.
    virtual std::string GetText(const std::string& name) const = 0;

    /// The service has fetched newer values unasked; true if that went wrong.
    Engine::Signal<bool> OnConfigUpdated;
};

}  // namespace Game

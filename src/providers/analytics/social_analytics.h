#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/task.h"

namespace Game {

/// A social network's analytics. It takes nothing until it is initialised.
class ISocialAnalytics {
public:
    virtual ~ISocialAnalytics() = default;

    virtual bool IsInitialized() const = 0;
    virtual Engine::Task Initialize() = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const Engine::Json& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency,
                             const Engine::Json& parameters) = 0;
};

}  // namespace Game

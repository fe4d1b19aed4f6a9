#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/time.h"

namespace Pelta::Analytics {

/// Something to report. It names the services that take it by the further contracts that it has.
class IAnalyticEvent {
public:
    virtual ~IAnalyticEvent() = default;

    virtual std::string Name() const = 0;
    /// Whether it should leave the service's own buffer at once.
    virtual bool IsForcedSend() const = 0;
    /// An object, in the order of reporting; null where each service gets parameters of its own.
    virtual const Engine::Json& Parameters() const = 0;
};

/// An event that takes in the later ones of its class for as long as it waits.
class IMultipleAnalyticEvent : public virtual IAnalyticEvent {
public:
    virtual bool IsReadyToSend() const = 0;
    virtual void MergingEvents(const IMultipleAnalyticEvent& newEvent) = 0;
};

/// Is sent once no further event of its class has come for a while. Their content is dropped.
class DelayedMultipleAnalyticEvent : public IMultipleAnalyticEvent {
public:
    bool IsReadyToSend() const override {
        return Engine::Time::LocalNow().SecondsSince(_creationTime) > _sendingDelay;
    }
    void MergingEvents(const IMultipleAnalyticEvent&) override {
        _creationTime = Engine::Time::LocalNow();
    }

protected:
    explicit DelayedMultipleAnalyticEvent(float sendingDelay) : _sendingDelay(sendingDelay) {}

private:
    Engine::DateTime _creationTime = Engine::Time::LocalNow();
    float _sendingDelay;  ///< Seconds on the device's clock.
};

}  // namespace Pelta::Analytics

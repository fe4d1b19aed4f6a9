#pragma once

#include <string>
#include <string_view>

#include "services/analytics/events/event_types.h"

namespace Game {

/// An event whose constructor settles its name and parameters for good.
class AnalyticEventBase : public virtual IAnalyticEvent {
public:
    std::string Name() const final { return _name; }
    bool IsForcedSend() const final { return _sending == Sending::Forced; }
    const Engine::Json& Parameters() const final { return _parameters; }

protected:
    enum class Sending { Buffered, Forced };

    AnalyticEventBase(std::string name, Sending sending)
        : _name(std::move(name)), _sending(sending) {}

    void Add(std::string_view parameter, Engine::Json value) {
        _parameters[parameter] = std::move(value);
    }

private:
    std::string _name;
    Sending _sending;
    Engine::Json _parameters;
};

/// The base of most events: they go to the main analytics service and no other.
class AppMetricaEventBase : public AnalyticEventBase, public IAppMetricaEvent {
protected:
    using AnalyticEventBase::AnalyticEventBase;
};

}  // namespace Game

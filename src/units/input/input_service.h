#pragma once

#include <vector>

#include "engine/core/container.h"
#include "engine/core/signal.h"
#include "units/input/input_listeners.h"

namespace Game {

class InputHandlerBase;

/// Hands the player's input to listeners, while it is enabled. It starts disabled.
class IInputService {
public:
    virtual ~IInputService() = default;

    virtual bool IsEnabled() const = 0;
    virtual void Enable() = 0;
    /// With `isRise`, the listener is told the latest value at once.
    virtual void Subscribe(IInputListener& listener, bool isRise) = 0;
    /// Ends one subscription of the listener.
    virtual void UnSubscribe(IInputListener& listener) = 0;
    virtual void Disable() = 0;

    Engine::Signal<> OnEnabled;
    Engine::Signal<> OnDisabled;
};

class InputService final : public IInputService {
public:
    explicit InputService(Engine::All<InputHandlerBase> handlers) : _handlers(handlers) {}

    bool IsEnabled() const override { return _isEnabled; }
    void Enable() override;
    void Subscribe(IInputListener& listener, bool isRise) override;
    void UnSubscribe(IInputListener& listener) override;
    void Disable() override;

private:
    InputHandlerBase& GetHandler(const IInputListener& listener) const;

    std::vector<InputHandlerBase*> _handlers;
    bool _isEnabled = false;
};

}  // namespace Game

/*
 * Switches a set of input handlers on and off together, and routes each listener to the handler
 * that serves its kind. Subscribing works in either state, since the lists belong to the handlers.
 */
#include "units/input/input_service.h"

#include <stdexcept>

#include "units/input/input_handlers.h"

namespace Game {

void InputService::Enable() {
    if (_isEnabled) {
        return;
    }
    for (InputHandlerBase* handler : _handlers) {
        handler->Enable();
    }
    // The flag changes after the handlers and before the signal, so whoever hears `OnEnabled`
    // finds the input running.
    _isEnabled = true;
    OnEnabled();
}

void InputService::Disable() {
    if (!_isEnabled) {
        return;
    }
    for (InputHandlerBase* handler : _handlers) {
        handler->Disable();
    }
    _isEnabled = false;
    OnDisabled();
}

void InputService::Subscribe(IInputListener& listener, bool isRise) {
    GetHandler(listener).AddListener(listener, isRise);
}

void InputService::UnSubscribe(IInputListener& listener) {
    GetHandler(listener).RemoveListener(listener);
}

InputHandlerBase& InputService::GetHandler(const IInputListener& listener) const {
    // The first match wins, so a listener of two kinds joins just one list.
    for (InputHandlerBase* handler : _handlers) {
        if (handler->Serves(listener)) {
            return *handler;
        }
    }
    throw std::runtime_error("Handler for type " + Engine::Type::Of(listener).Name() +
                             " not found.");
}

}  // namespace Game

/*
 * Sorts listeners by their interface and keeps a list for each kind, behind a base that knows
 * nothing of the kinds. The template does the bookkeeping and walks the list, and a subclass
 * supplies the value by way of `RiseInputListener`. Each subclass remembers its latest input,
 * which serves both the regular calls and a listener that wants a value on joining. Lists hold
 * handles, not ownership, so entries of dead listeners stay behind, empty, until the next
 * addition.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/asset.h"
#include "units/input/input_listeners.h"

namespace Game {

class InputHandler;
class SettingsController;

/// Serves one kind of listener for the input service.
class InputHandlerBase : public Engine::Owner {
public:
    virtual bool Serves(const IInputListener& listener) const = 0;
    virtual void AddListener(IInputListener& listener, bool isRise) = 0;
    virtual void RemoveListener(IInputListener& listener) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

template <class TListener>
class InputHandlerOf : public InputHandlerBase {
public:
    // The test is on the dynamic type, so a class derived from `TListener` is served as well.
    bool Serves(const IInputListener& listener) const final {
        return dynamic_cast<const TListener*>(&listener) != nullptr;
    }

    void AddListener(IInputListener& listener, bool isRise) final {
        // The reference cast throws `std::bad_cast` for another kind of listener, so ask `Serves`
        // first.
        auto& served = dynamic_cast<TListener&>(listener);
        // Dead entries are swept out here, which keeps the list from growing as listeners come and
        // go. Duplicates are kept: a listener added twice is called twice.
        std::erase_if(_listeners, [](const Engine::Handle<TListener>& other) { return !other; });
        _listeners.emplace_back(served);
        if (isRise) {
            RiseInputListener(served);
        }
    }

    void RemoveListener(IInputListener& listener) final {
        const auto found = std::ranges::find(_listeners, dynamic_cast<TListener*>(&listener),
                                             &Engine::Handle<TListener>::Get);
        // One match is erased for each call, and a listener that is not in the list changes
        // nothing.
        if (found != _listeners.end()) {
            _listeners.erase(found);
        }
    }

protected:
    /// Listeners may come and go meanwhile.
    void RiseListeners() {
        // Goes by index and reads the size anew each time, because a listener added during a call
        // can reallocate the vector and would invalidate iterators.
        for (std::size_t i = 0; i < _listeners.size(); ++i) {
            if (TListener* listener = _listeners[i].Get()) {
                RiseInputListener(*listener);
            }
        }
    }

private:
    // Hands the stored input to one listener; it must not rely on a new signal having come, since
    // `AddListener` calls it too.
    virtual void RiseInputListener(TListener& listener) = 0;

    std::vector<Engine::Handle<TListener>> _listeners;
};

class MoveInputHandler final : public InputHandlerOf<IMoveListener> {
public:
    explicit MoveInputHandler(InputHandler& input) : _input(input) {}

    void Enable() override;
    void Disable() override;

private:
    void Move(Vec2 direction);
    void RiseInputListener(IMoveListener& listener) override { listener.OnMove(_lastInput); }

    InputHandler& _input;
    Vec2 _lastInput;
};

/// A drag in pixels, times the power, times the sensitivity, is the turn in degrees.
struct RotateInputConfig final : Engine::Config {
    void Describe(Engine::Fields& fields) override;

    float Power = 0.0f;
    Vec2 SensitivityMin;  ///< With the player's setting at its lowest.
    Vec2 SensitivityMax;
};

class RotateInputHandler final : public InputHandlerOf<IRotateListener> {
public:
    RotateInputHandler(InputHandler& input, const RotateInputConfig& rotateInputConfig,
                       SettingsController& settingsController)
        : _input(input),
          _rotateInputConfig(rotateInputConfig),
          _settingsController(settingsController) {}

    void Enable() override;
    void Disable() override;

private:
    void RotateCallback(Vec2 value);
    void RiseInputListener(IRotateListener& listener) override { listener.OnRotate(_lastInput); }

    InputHandler& _input;
    // Held by reference and read at each drag, so the config must outlive this handler.
    const RotateInputConfig& _rotateInputConfig;
    SettingsController& _settingsController;
    Vec2 _lastInput;
};

}  // namespace Game

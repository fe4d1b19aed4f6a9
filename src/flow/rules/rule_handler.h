#pragma once

#include "engine/core/owner.h"

namespace Game {

/// Turns something that happens in a match into a change of the game's state.
class IRuleHandler {
public:
    virtual ~IRuleHandler() = default;

    virtual bool IsEnabled() const = 0;
    /// Calling either again does nothing.
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

class RuleHandler : public IRuleHandler, public Engine::Owner {
public:
    bool IsEnabled() const final { return _isEnabled; }

    void Enable() final {
        if (!_isEnabled) {
            EnableInternal();
            _isEnabled = true;
        }
    }

    void Disable() final {
        if (_isEnabled) {
            DisableInternal();
            _isEnabled = false;
        }
    }

protected:
    virtual void EnableInternal() = 0;
    virtual void DisableInternal() = 0;

private:
    bool _isEnabled = false;
};

}  // namespace Game

/*
 * Polls the bound keys once a frame and invokes the action of each one that was pressed, then
 * invokes one more action whatever the input. The keys and the actions come from the described
 * fields.
 */
#pragma once

#include <vector>

#include "engine/input/input.h"
#include "foundation/actions/content_action.h"

namespace Game {

struct KeyMethodPair {
    Engine::Key activationKey = Engine::Key::None;
    ContentAction method;

    void Describe(Engine::Fields& fields) {
        fields.Required("activationKey", activationKey);
        fields.Required("method", method);
    }
};

/// Runs actions on key presses, and one in every frame.
class MethodRunner final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields("bindings", _bindings);
        fields("updateMethod", _updateMethod);
    }

    void Update() override {
        // Bindings run in list order, and two that share a key both fire in the same frame.
        for (const KeyMethodPair& binding : _bindings) {
            if (Engine::Input::Get().WasKeyPressed(binding.activationKey)) {
                binding.method.Invoke();
            }
        }
        _updateMethod.Invoke();
    }

private:
    std::vector<KeyMethodPair> _bindings;
    ContentAction _updateMethod;
};

}  // namespace Game

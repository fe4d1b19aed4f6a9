/*
 * Binds a target object to an action name read from content and looks the name up in the
 * components' tables at each call, so nothing is cached between calls.
 */
#include "foundation/actions/content_action.h"

#include <stdexcept>

namespace Game {

void ContentAction::Describe(Engine::Fields& fields) {
    fields.Required("target", _target);
    fields.Required("action", _action);
}

void ContentAction::Invoke() const {
    if (!_target) {
        return;
    }
    bool isKnown = false;
    for (IActionTarget* component : _target->GetComponents<IActionTarget>()) {
        // Kept as a local, so that `found` stays valid while the action runs.
        const IActionTarget::ActionTable actions = component->Actions();
        if (const auto found = actions.find(_action); found != actions.end()) {
            isKnown = true;
            // There is no early exit: if two components list the name, both run, in component
            // order.
            found->second();
        }
    }
    if (!isKnown) {
        throw std::runtime_error(_target->Path() + " has no action " + _action);
    }
}

}  // namespace Game

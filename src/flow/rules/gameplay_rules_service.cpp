/*
 * Passes each switch on to all handlers in list order; skipping repeated calls is left to them.
 */
#include "flow/rules/gameplay_rules_service.h"

namespace Game {

void GameplayRulesService::Enable() {
    for (IRuleHandler* handler : _handlers) {
        handler->Enable();
    }
}

void GameplayRulesService::Disable() {
    for (IRuleHandler* handler : _handlers) {
        handler->Disable();
    }
}

}  // namespace Game

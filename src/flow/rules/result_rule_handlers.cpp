/*
 * Connects the tracker's signals to the state machine while the rules are enabled. The base class
 * pairs each subscription with one removal, so a signal fired while they are disabled changes no
 * state.
 */
#include "flow/rules/result_rule_handlers.h"

#include "flow/rules/game_result_tracker.h"
#include "flow/states/game_over_state.h"
#include "flow/states/game_state_machine.h"
#include "flow/states/victory_state.h"

namespace Game {

void VictoryRuleHandler::EnableInternal() {
    _resultTracker.OnWon.Subscribe(this, &VictoryRuleHandler::WonHandler);
}

void VictoryRuleHandler::DisableInternal() {
    _resultTracker.OnWon.Unsubscribe(this);
}

void VictoryRuleHandler::WonHandler() {
    _stateMachine.Enter<VictoryState>();
}

void DefeatRuleHandler::EnableInternal() {
    _resultTracker.OnLost.Subscribe(this, &DefeatRuleHandler::LostHandler);
}

void DefeatRuleHandler::DisableInternal() {
    _resultTracker.OnLost.Unsubscribe(this);
}

void DefeatRuleHandler::LostHandler() {
    // The tracker stores the cause before it signals, so it is current here.
    if (_resultTracker.LoseCause() != LoseCause::Time) {
        _stateMachine.Enter<FiniteGameOverState>();
    }
}

}  // namespace Game

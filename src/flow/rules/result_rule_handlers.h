#pragma once

#include "flow/rules/rule_handler.h"

namespace Game {

class GameResultTracker;
class IGameStateMachine;

/// A win leads to `VictoryState`.
class VictoryRuleHandler final : public RuleHandler {
public:
    VictoryRuleHandler(GameResultTracker& resultTracker, IGameStateMachine& stateMachine)
        : _resultTracker(resultTracker), _stateMachine(stateMachine) {}

private:
    void EnableInternal() override;
    void DisableInternal() override;
    void WonHandler();

    GameResultTracker& _resultTracker;
    IGameStateMachine& _stateMachine;
};

/// A death leads to `FiniteGameOverState`. Time-outs are left to the HUD, which counts them.
class DefeatRuleHandler final : public RuleHandler {
public:
    DefeatRuleHandler(GameResultTracker& resultTracker, IGameStateMachine& stateMachine)
        : _resultTracker(resultTracker), _stateMachine(stateMachine) {}

private:
    void EnableInternal() override;
    void DisableInternal() override;
    void LostHandler();

    GameResultTracker& _resultTracker;
    IGameStateMachine& _stateMachine;
};

}  // namespace Game

/*
 * Shuts a match down in one place for the states that derive from `MatchState`. It stops the
 * rules, the controls and the behaviour of the units, and then tells the tutorial how the match
 * ended.
 */
#include "flow/states/match_state.h"

#include "flow/rules/gameplay_rules_service.h"
#include "flow/states/victory_state.h"
#include "gameplay/portals/portal_service.h"
#include "gameplay/tutorials/power_ups_tutorial.h"
#include "ui/arrows/arrows_service.h"
#include "units/attack/unit_attack_service.h"
#include "units/core/unit_service.h"
#include "units/enemies/enemy_behaviour_service.h"
#include "units/input/input_service.h"
#include "units/player/player_behaviour_service.h"

namespace Game {

void MatchState::Exit(IState* to) {
    // First, so that the rules are already off while the rest is being stopped.
    _match.rules.Disable();
    _match.portals.Disable();
    _match.input.Disable();
    _match.arrows.Disable();
    _match.playerBehaviour.Disable();
    _match.enemyBehaviour.DisableAll();
    // An attack runs apart from its unit's behaviour, and would go on behind the result window.
    for (const UnitId hunterId : _match.hunters.Units()) {
        _match.attacks.DeactivateAttack(hunterId);
    }

    // Any target but `VictoryState` counts as a defeat here, `TimeIsUpGameOverState` included,
    // even though an ad may lead back into the match from there.
    if (IsState<VictoryState>(to)) {
        _match.powerUpsTutorial.VictoryStop();
    } else {
        _match.powerUpsTutorial.GameOverStop();
    }
}

}  // namespace Game

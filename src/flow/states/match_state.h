/*
 * Declares the base of the states in which a match runs. It holds the services they share and
 * gives them a common `Exit`, while each derived state supplies its own `Enter`.
 */
#pragma once

#include "flow/states/game_state.h"

namespace Game {

class IArrowsService;
class IEnemyBehaviourService;
class IGameplayRulesService;
class IHunterService;
class IInputService;
class IPlayerBehaviourService;
class IPlayerService;
class IPortalService;
class IScreensService;
class IUnitAttackService;
class PowerUpsTutorial;

/// A state in which the match runs. Leaving it stops everything that could still decide the match.
class MatchState : public GameState {
public:
    struct MatchServices {
        IScreensService& screens;
        IGameplayRulesService& rules;
        IInputService& input;
        IArrowsService& arrows;
        IPlayerService& player;
        IPlayerBehaviourService& playerBehaviour;
        IEnemyBehaviourService& enemyBehaviour;
        IHunterService& hunters;
        IUnitAttackService& attacks;
        IPortalService& portals;
        PowerUpsTutorial& powerUpsTutorial;
    };

    // A derived state that overrides this must still call it, or input, rules and attacks stay on.
    void Exit(IState* to) override;

protected:
    // Protected, as only a derived state can be built. The struct is copied, but its members are
    // references, so the services must outlive the state.
    explicit MatchState(const MatchServices& services) : _match(services) {}

    MatchServices _match;
};

}  // namespace Game

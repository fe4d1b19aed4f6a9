/*
 * Enters the shared idle state first, and then stops the hunter's movement.
 */
#include "behaviours/hunter/hunter_player_states.h"

namespace Game {

void PlayerIdleHunterState::Enter(IState* from) {
    PlayerIdleState::Enter(from);
    _navigationService.StopMove(_unitId);
}

}  // namespace Game

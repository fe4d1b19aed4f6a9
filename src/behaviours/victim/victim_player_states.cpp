/*
 * Ties the breathing sound of the player's victim to its movement: standing stops it and running
 * feeds it the speed ratio, each after the base class has done its part.
 */
#include "behaviours/victim/victim_player_states.h"

#include "units/player/player_input_service.h"
#include "units/sounds/unit_sound_service.h"

namespace Game {

void PlayerVictimMoveState::Stand() {
    PlayerMoveState::Stand();
    _soundService.StopBreathSound(_unitId);
}

void PlayerVictimMoveState::Run(Vec3 velocity) {
    PlayerMoveState::Run(velocity);
    _soundService.TryPlayBreathSound(_unitId, _speedRatio.Ratio());
}

}  // namespace Game

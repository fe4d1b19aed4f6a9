// The states of the player's victim.
#pragma once

#include "behaviours/common/player_states.h"

namespace Game {

struct PlayerIdleVictimStateInfo final : VictimStateInfo {};

class PlayerIdleVictimState final : public PlayerIdleState {
public:
    using InfoType = PlayerIdleVictimStateInfo;
    using PlayerIdleState::PlayerIdleState;
};

struct PlayerVictimMoveStateInfo final : VictimStateInfo {};

/// Running puts it out of breath.
class PlayerVictimMoveState final : public PlayerMoveState {
public:
    using InfoType = PlayerVictimMoveStateInfo;
    using PlayerMoveState::PlayerMoveState;

private:
    void Stand() override;
    void Run(Vec3 velocity) override;
};

}  // namespace Game

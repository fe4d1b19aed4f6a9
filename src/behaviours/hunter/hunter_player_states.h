// The states of the player's hunter.
#pragma once

#include "behaviours/common/player_states.h"
#include "behaviours/common/standing_states.h"

namespace Game {

struct PlayerIdleHunterStateInfo final : HunterStateInfo {};

// Differs from the shared idle state in one thing: entering it also stops the unit.
class PlayerIdleHunterState final : public PlayerIdleState {
public:
    using InfoType = PlayerIdleHunterStateInfo;
    using PlayerIdleState::PlayerIdleState;

    void Enter(IState* from) override;
};

struct PlayerHunterMoveStateInfo final : HunterStateInfo {};

// Takes its whole behaviour from the shared move state, and pairs it with the hunter's info
// through InfoType.
class PlayerHunterMoveState final : public PlayerMoveState {
public:
    using InfoType = PlayerHunterMoveStateInfo;
    using PlayerMoveState::PlayerMoveState;
};

// Empty, but as the template argument below it makes the hunter's victory state a class of its
// own.
struct HunterVictoryStateInfo final : HunterStateInfo {};

class HunterVictoryState final : public UnitVictoryState<HunterVictoryStateInfo> {
public:
    using StandingState::StandingState;
};

}  // namespace Game

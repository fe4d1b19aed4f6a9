/*
 * Turns three commands into calls on the behaviour service for the player's unit. The idle state
 * is chosen by the role at the moment of the call, not stored.
 */
#include "units/player/player_behaviour_service.h"

#include "behaviours/unit_behaviour_service.h"
#include "behaviours/unit_states.h"
#include "units/player/player_service.h"

namespace Game {
namespace {

Engine::Type IdleState(const IPlayerService& playerService) {
    return playerService.IsHunter() ? Engine::Type::Of<PlayerIdleHunterState>()
                                    : Engine::Type::Of<PlayerIdleVictimState>();
}

}  // namespace

void PlayerBehaviourService::Enable() {
    if (_playerService.HasPlayer()) {
        _behaviourService.Enable(_playerService.PlayerId(), IdleState(_playerService));
    }
}

void PlayerBehaviourService::SetVictoryState() {
    if (_playerService.HasPlayer() && _playerService.IsHunter()) {
        _behaviourService.Enable<HunterVictoryState>(_playerService.PlayerId());
    }
}

void PlayerBehaviourService::Disable() {
    if (_playerService.HasPlayer()) {
        // Idle is entered before the stop, so that the unit is not left in whatever state was
        // running, such as the hunter's victory.
        _behaviourService.Enter(_playerService.PlayerId(), IdleState(_playerService));
        _behaviourService.Disable(_playerService.PlayerId());
    }
}

}  // namespace Game

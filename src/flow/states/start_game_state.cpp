/*
 * Runs the countdown before the match and gives the victims their head start. `Enter` plays the
 * sounds, opens the HUD with the countdown window over it, and lets the player move. Computer
 * victims set off after a delay that depends on the player's role. Hunters get their attack only
 * in `Exit`, when the countdown is over, and a computer hunter begins to move only then.
 */
#include "flow/states/start_game_state.h"

#include "behaviours/hunter/hunter_patrol_states.h"
#include "behaviours/hunter/hunter_player_states.h"
#include "behaviours/unit_behaviour_service.h"
#include "behaviours/victim/victim_player_states.h"
#include "behaviours/victim/victim_repair_states.h"
#include "flow/audio/audio_controller.h"
#include "ui/arrows/arrows_service.h"
#include "ui/framework/screens_service.h"
#include "ui/screens/hud/hud_screen_data.h"
#include "ui/screens/prepare_game/prepare_game_screen_data.h"
#include "units/attack/unit_attack_service.h"
#include "units/core/unit_service.h"
#include "units/enemies/enemy_service.h"
#include "units/input/input_service.h"
#include "units/player/player_service.h"
#include "units/sounds/unit_sound_service.h"

namespace Game {

void StartGameState::Enter(IState*) {
    PlayAudio();
    ShowUI();
    PreparePlayer();
    _services.input.Enable();
    ActivateEnemiesAsync(
        _services.player.IsHunter() ? HUNTER_ACTIVATE_DELAY : VICTIM_ACTIVATE_DELAY,
        _tokenSource.Restart());
}

void StartGameState::Exit(IState*) {
    // Ends the wait in `ActivateEnemiesAsync` if it is still running, so it does not act on units
    // after the state has been left.
    _tokenSource.Cancel();

    // When the player hunts there is no computer hunter to wake, so only the player is armed and
    // the loop below is skipped.
    if (_services.player.IsHunter()) {
        const UnitId playerId = _services.player.PlayerId();
        _services.attacks.ActivateAttack(playerId);
        _services.arrows.HideArrows();
        _services.behaviours.Enable<PlayerIdleHunterState>(playerId);
        return;
    }
    for (const UnitId hunterId : _services.hunters.Units()) {
        _services.attacks.ActivateAttack(hunterId);
        _services.behaviours.Enable<AIHunterWanderingState>(hunterId);
        _services.sounds.TryPlayLoopSound(hunterId);
    }
}

void StartGameState::PlayAudio() {
    if (!_services.player.IsHunter()) {
        _services.audio.PlayOneShot(AudioType::TimerStartVictim);
        _services.audio.PlayOneShot(AudioType::BreathAll);
    }
    _services.audio.PlayOneShot(AudioType::TimerStartHunter);
}

void StartGameState::ShowUI() {
    _services.screens.OpenScreen(HUDScreenData(/*wasGameOver=*/false));
    _services.screens.OpenScreen(PrepareGameScreenData());
}

// Both roles can move during the countdown, but a hunter has no attack yet. The arrows are shown
// to a victim and kept off for a hunter.
void StartGameState::PreparePlayer() {
    const UnitId playerId = _services.player.PlayerId();
    if (_services.player.IsHunter()) {
        _services.arrows.Disable();
        _services.behaviours.Enable<PlayerIdleHunterState>(playerId);
    } else {
        _services.arrows.Enable();
        _services.arrows.ShowArrows();
        _services.behaviours.Enable<PlayerIdleVictimState>(playerId);
    }
}

// The delay is in milliseconds. The enemies are listed after the wait, so the loop works on those
// present at that moment.
Engine::Task StartGameState::ActivateEnemiesAsync(int delay, Engine::CancellationToken token) {
    co_await Engine::DelayMilliseconds(delay, token);
    for (const UnitId enemyId : _services.enemies.Enemies()) {
        // Hunters are passed over here, as `Exit` starts them.
        if (!_services.enemies.IsHunter(enemyId)) {
            _services.behaviours.Enable<AIVictimMoveToRepairItemState>(enemyId);
            _services.sounds.TryPlayLoopSound(enemyId);
        }
    }
}

}  // namespace Game

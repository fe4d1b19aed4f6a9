/*
 * Hears of attacks and deaths among the units, and vibrates when the one concerned is the
 * player's.
 */
#include "units/player/player_vibration_service.h"

#include "flow/haptics/vibrations_service.h"
#include "units/attack/unit_attack_service.h"
#include "units/health/unit_health_service.h"
#include "units/player/player_service.h"

namespace Game {

PlayerVibrationService::PlayerVibrationService(IVibrationsService& vibrationsService,
                                               IPlayerService& playerService,
                                               IUnitHealthService& healthService,
                                               IUnitAttackService& attackService)
    : _vibrationsService(vibrationsService), _playerService(playerService) {
    // The attacker's id is passed on, so a blow that the player takes gives no pulse through this
    // signal.
    attackService.OnUnitAttacked.Subscribe(
        this, [this](const AttackResponse& response) { VibrateIfPlayer(response.AttackerId); });
    healthService.OnUnitDied.Subscribe(this, &PlayerVibrationService::VibrateIfPlayer);
}

void PlayerVibrationService::VibrateIfPlayer(UnitId unitId) {
    // The id is read at each event, so a player created later is matched without subscribing
    // again.
    if (unitId == _playerService.PlayerId()) {
        _vibrationsService.Vibrate(Engine::HapticPreset::MediumImpact);
    }
}

}  // namespace Game

/*
 * Raises the gains of the camera noise when an attack by the player ends, and sets them to zero
 * once the duration is over. Attacks of other units are ignored.
 */
#include "gameplay/feedback/camera_shake.h"

#include "engine/render/cameras/camera_noise.h"
#include "units/attack/unit_attack_service.h"
#include "units/player/player_service.h"

namespace Game {

void CameraShake::Describe(Engine::Fields& fields) {
    fields("amplitude", _amplitude);
    fields("frequency", _frequency);
    fields("duration", _duration);
}

void CameraShake::Construct(IUnitAttackService& attackService, IPlayerService& playerService) {
    attackService.OnUnitAttackEnded.Subscribe(this, [this, &playerService](UnitId unitId) {
        if (unitId == playerService.PlayerId()) {
            // Without this, the earlier shake would zero the gains during the new one. With a
            // duration of 0.5, swings at 0 and 0.3 shake until 0.8.
            _shake.Cancel();
            _shake = Shake();
        }
    });
}

Engine::Task CameraShake::Shake() {
    SetGains(_amplitude, _frequency);
    co_await Engine::Delay(_duration);
    SetGains(0.0f, 0.0f);
}

void CameraShake::SetGains(float amplitude, float frequency) {
    auto& noise = GetObject().RequireComponent<Engine::CameraNoise>();
    noise.SetAmplitudeGain(amplitude);
    noise.SetFrequencyGain(frequency);
}

}  // namespace Game

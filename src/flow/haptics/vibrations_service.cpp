/*
 * Forwards presets to the device's haptics at a limited rate; a dropped request leaves the timer
 * alone, so a steady stream of requests still vibrates.
 */
#include "flow/haptics/vibrations_service.h"

#include "engine/core/time.h"

namespace Game {

void VibrationsService::Vibrate(Engine::HapticPreset type) {
    const float now = Engine::Time::Now();
    if (now > _lastPlayedTime + VIBRATIONS_BREACK) {
        _lastPlayedTime = now;
        Engine::Haptics::Get().Play(type);
    }
}

void VibrationsService::SetVibrationActive(bool isActive) {
    Engine::Haptics::Get().SetEnabled(isActive);
}

}  // namespace Game

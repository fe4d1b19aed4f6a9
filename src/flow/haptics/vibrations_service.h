#pragma once

#include "engine/platform/haptics.h"

namespace Game {

class IVibrationsService {
public:
    virtual ~IVibrationsService() = default;

    /// Dropped if it follows the last played preset too closely.
    virtual void Vibrate(Engine::HapticPreset type) = 0;
    /// Switches all vibration on or off.
    virtual void SetVibrationActive(bool isActive) = 0;
};

class VibrationsService final : public IVibrationsService {
public:
    /// The least gap between two presets, in seconds of game time.
    static constexpr float VIBRATIONS_BREACK = 0.2f;

    void Vibrate(Engine::HapticPreset type) override;
    void SetVibrationActive(bool isActive) override;

private:
    float _lastPlayedTime = 0.0f;
};

}  // namespace Game

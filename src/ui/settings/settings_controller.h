#pragma once

#include "engine/core/container.h"
#include "engine/core/fields.h"
#include "flow/audio/audio_controller.h"
#include "flow/haptics/vibrations_service.h"

namespace Game {

/// The saved settings.
struct SettingsData {
    bool soundOn = true;
    bool vibrationOn = true;
    float sensitivity = 0.5f;

    void Describe(Engine::Fields& fields);
};

/// The player's settings. Every change is applied and saved at once.
class SettingsController final : public Engine::IInitializable {
public:
    SettingsController(IVibrationsService& vibrationsService, AudioController& audioController)
        : _vibrationsService(vibrationsService), _audioController(audioController) {}

    void Initialize() override;

    bool SoundOn() const { return _settingsData.soundOn; }
    bool VibrationOn() const { return _settingsData.vibrationOn; }
    /// How fast the look turns; whoever reads it clamps it to 0..1.
    float Sensitivity() const { return _settingsData.sensitivity; }

    void SwitchSound();
    void SwitchVibrations();
    void UpdateSensitivity(float value);

private:
    IVibrationsService& _vibrationsService;
    AudioController& _audioController;
    SettingsData _settingsData;
};

}  // namespace Game

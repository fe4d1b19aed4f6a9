/*
 * Keeps the player's settings in memory, in the save and in the services that act on them.
 * Initialize loads the save and pushes sound and vibration out; each switch then flips its flag,
 * saves, and tells its service. Sensitivity is saved but not pushed, since its readers ask for it.
 * Initialize must run before a change, or the defaults would be saved over the stored settings.
 */
#include "ui/settings/settings_controller.h"

#include <algorithm>

#include "foundation/saves/data_saver.h"

namespace Game {

void SettingsData::Describe(Engine::Fields& fields) {
    fields("soundOn", soundOn);
    fields("vibrationOn", vibrationOn);
    fields("sensitivity", sensitivity);
}

void SettingsController::Initialize() {
    _settingsData = DataSaver::Get<SettingsData>();
    // The save may hold a number outside the range. For example, 1.7 becomes 1.0 here.
    _settingsData.sensitivity = std::clamp(_settingsData.sensitivity, 0.0f, 1.0f);
    _vibrationsService.SetVibrationActive(_settingsData.vibrationOn);
    _audioController.UpdateSound(_settingsData.soundOn);
}

void SettingsController::SwitchSound() {
    _settingsData.soundOn = !_settingsData.soundOn;
    DataSaver::Save(_settingsData);
    _audioController.UpdateSound(_settingsData.soundOn);
}

void SettingsController::SwitchVibrations() {
    _settingsData.vibrationOn = !_settingsData.vibrationOn;
    DataSaver::Save(_settingsData);
    _vibrationsService.SetVibrationActive(_settingsData.vibrationOn);
}

// Stores the value as given; the clamp above applies to loaded data.
void SettingsController::UpdateSensitivity(float value) {
    _settingsData.sensitivity = value;
    DataSaver::Save(_settingsData);
}

}  // namespace Game

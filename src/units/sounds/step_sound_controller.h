#pragma once

#include "flow/audio/audio_settings.h"

namespace Game {

/// Counts out the time between steps.
class FootStepPlayTime {
public:
    /// Adds the present tick; true if a step is due. `ratio`, 0 to 1, sets the pace.
    bool CanPlay(float ratio);

private:
    float _footStepPlayTime = 0.0f;
};

/// Says when a unit's next step is heard, and how it sounds.
class StepSoundController {
public:
    /// Steps without a setting are silent.
    struct Sounds {
        const AudioSourceUnit* walk = nullptr;
        const AudioSourceUnit* run = nullptr;
    };

    StepSoundController(Sounds ground, Sounds water) : _ground(ground), _water(water) {}

    void SwitchStepToGroundSound() { _isInWater = false; }
    void SwitchStepToWaterSound() { _isInWater = true; }
    /// That of the ground, in water too.
    float GetStepVolume(bool isRun) const;
    /// For every tick on the move. Empty unless a step is due; never the same clip twice running.
    Engine::Asset<Engine::AudioClip> TryGetStepClip(float speedRatio, bool isRun);

private:
    Sounds _ground;
    Sounds _water;
    bool _isInWater = false;
    Engine::Asset<Engine::AudioClip> _previousClip;
    FootStepPlayTime _playTime;
};

}  // namespace Game

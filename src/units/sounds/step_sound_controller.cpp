/*
 * Times a unit's steps and picks a clip for each, from the ground or water set and by walk or run.
 */
#include "units/sounds/step_sound_controller.h"

#include "engine/core/time.h"
#include "foundation/extensions/collection_extensions.h"

namespace Game {
namespace {

// Steps a second, at the slowest and at the fastest.
constexpr float MIN_DELAY = 2.2f;
constexpr float MAX_DELAY = 3.5f;
constexpr float PLAY_THRESHOLD = 1.0f;

}  // namespace

bool FootStepPlayTime::CanPlay(float ratio) {
    // Builds up to 1: at ratio 0 that takes about 0.45 seconds (1 / 2.2), at ratio 1 about 0.29 (1
    // / 3.5).
    _footStepPlayTime += Engine::Lerp(MIN_DELAY, MAX_DELAY, ratio) * Engine::Time::Delta();
    if (_footStepPlayTime < PLAY_THRESHOLD) {
        return false;
    }
    _footStepPlayTime = 0.0f;
    return true;
}

float StepSoundController::GetStepVolume(bool isRun) const {
    const AudioSourceUnit* setting = isRun ? _ground.run : _ground.walk;
    return setting ? setting->Volume : 0.0f;
}

Engine::Asset<Engine::AudioClip> StepSoundController::TryGetStepClip(float speedRatio, bool isRun) {
    const Sounds& sounds = _isInWater ? _water : _ground;
    const AudioSourceUnit* setting = isRun ? sounds.run : sounds.walk;
    // CanPlay comes first, so that time is counted even for a silent step.
    if (!_playTime.CanPlay(speedRatio) || !setting) {
        return nullptr;
    }
    // The first step has no earlier clip to exclude.
    _previousClip = _previousClip ? ArrayExtension::RandomExcept(setting->Clip, _previousClip)
                                  : setting->RandomClip();
    return _previousClip;
}

}  // namespace Game

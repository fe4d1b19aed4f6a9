/*
 * Turns requests to play into sounds queued in the audio system, which owns them from then on. The
 * source itself keeps only its settings, so stopping and asking what plays go through the system
 * as well.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"

namespace Engine {

void AudioSource::Describe(Fields& fields) {
    fields("clip", _clip);
    fields("volume", _volume);
    fields("loop", _loop);
    fields("playOnAwake", _playOnAwake);
    fields("positional", _positional);
    fields("minDistance", _minDistance);
    fields("maxDistance", _maxDistance);
    // Equal distances would leave Attenuation a range of zero to divide by.
    if (fields.IsReading() && _maxDistance <= _minDistance) {
        throw DataError("must be greater than minDistance").Within("maxDistance");
    }
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
    if (clip != _clip) {
        AudioSystem::Get().StopOwnClip(*this);
        _clip = std::move(clip);
    }
}

float AudioSource::Attenuation(float distance) const {
    // The far end comes first, so nearness falls with distance. With 1.5 and 14, a distance of
    // 7.75 gives 0.5, squared 0.25.
    const float nearness = InverseLerp(_maxDistance, _minDistance, distance);
    return _positional ? nearness * nearness : 1.0f;
}

void AudioSource::PlayDelayed(float seconds) {
    if (_clip && CanPlay()) {
        // Playing again restarts the clip instead of layering it.
        AudioSystem::Get().StopOwnClip(*this);
        // A delay is a negative position: 2 seconds start at -2. Negative delays count as none.
        AudioSystem::Get().Add(
            {.source = this, .clip = _clip, .position = -std::max(0.0, double(seconds))});
    }
}

void AudioSource::PlayOneShot(Asset<AudioClip> clip, float volumeScale) {
    if (clip && CanPlay()) {
        AudioSystem::Get().Add({.source = this,
                                .clip = std::move(clip),
                                .isOneShot = true,
                                .volumeScale = volumeScale});
    }
}

void AudioSource::Stop() {
    AudioSystem::Get().StopAll(*this);
}

bool AudioSource::IsPlaying() const {
    return AudioSystem::Get().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (_playOnAwake) {
        Play();
    }
}

}  // namespace Engine

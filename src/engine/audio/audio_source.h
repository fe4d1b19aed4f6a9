#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Plays its own clip, and any number of one-shots over it. Sound runs in unscaled time. A source
/// that is disabled or inactive falls silent and ignores requests to play.
///
///     "AudioSource": {"clip": "sounds/hum.ogg", "volume": 0.5, "loop": true, "playOnAwake": true,
///                     "positional": true, "minDistance": 1.5, "maxDistance": 14}
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    const Asset<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the one that was playing; one-shots go on.
    void SetClip(Asset<AudioClip> clip);
    /// From 0 to 1. It applies to the one-shots, too.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    bool IsLooping() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    /// Empty: the default output of the `AudioSystem`.
    const Asset<AudioMixerGroup>& OutputGroup() const { return _outputGroup; }
    void SetOutputGroup(Asset<AudioMixerGroup> group) { _outputGroup = std::move(group); }

    /// A positional source is heard from where it stands; a flat one is the same everywhere.
    bool IsPositional() const { return _positional; }
    /// The share of its volume that is left `distance` metres away.
    float Attenuation(float distance) const;

    /// Starts its clip from the beginning. Without a clip, nothing happens.
    void Play() { PlayDelayed(0.0f); }
    void PlayDelayed(float seconds);
    /// Plays `clip` once, at `volumeScale` times the source's volume.
    void PlayOneShot(Asset<AudioClip> clip, float volumeScale = 1.0f);
    /// Stops its clip and its one-shots.
    void Stop();
    /// Its clip or a one-shot is sounding, or waiting for its delay.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    bool CanPlay() const { return IsEnabled() && GetObject().IsActiveInHierarchy(); }

    Asset<AudioClip> _clip;
    Asset<AudioMixerGroup> _outputGroup;
    float _volume = 1.0f;
    bool _loop = false;
    bool _playOnAwake = false;  ///< Plays whenever it is switched on.
    bool _positional = false;
    float _minDistance = 1.5f;   ///< Metres within which it has its full volume.
    float _maxDistance = 14.0f;  ///< Metres from which it is silent.
};

}  // namespace Engine

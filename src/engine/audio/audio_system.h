// What is playing, and for how long, is decided by the frame clock alone, so the game runs the same
// with a sound device and without one. A device only makes it heard: at the end of each frame,
// every audible sound is given a voice there, and the others give theirs up.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/system.h"

namespace Engine {

class AudioSystem final : public System, public Owner {
public:
    static AudioSystem& Get() { return Use<AudioSystem>(); }

    AudioSystem();

    /// The host calls this with `AudioDevice::OpenSpeakers()`. Null gives a silent game.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    /// The group of every source that has none of its own.
    void SetDefaultOutput(Asset<AudioMixerGroup> group) { _defaultOutput = std::move(group); }

    /// The clips that are sounding or waiting for their delay, oldest first.
    std::vector<Asset<AudioClip>> PlayingClips() const;

    void Step(Phase phase) override;

private:
    friend class AudioListener;
    friend class AudioSource;

    struct Sound {
        Handle<AudioSource> source;
        Asset<AudioClip> clip;
        double position = 0.0;  ///< Seconds into the clip; negative during a delay.
        bool isOneShot = false;
        float volumeScale = 1.0f;
        bool isPresented = false;  ///< Its time runs from the end of the frame that started it.
        std::optional<AudioDevice::VoiceId> voice = {};
        AudioDevice::VoiceSettings settings = {};  ///< As the voice was last told.

        bool Loops() const { return !isOneShot && source->IsLooping(); }
    };

    void Add(Sound sound) { _sounds.push_back(std::move(sound)); }
    void StopOwnClip(const AudioSource& source);
    void StopAll(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    template <class Predicate>
    void RemoveIf(Predicate predicate);

    void Advance(double seconds);
    void Present();
    void UpdateVoice(Sound& sound);
    void ReleaseVoice(Sound& sound);
    AudioDevice::VoiceSettings SettingsOf(const Sound& sound) const;
    void PauseHandler(bool isPaused);

    std::vector<Sound> _sounds;
    std::vector<Handle<AudioListener>> _listeners;
    Asset<AudioMixerGroup> _defaultOutput;
    std::unique_ptr<AudioDevice> _device;
};

}  // namespace Engine

#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/core/owner.h"

namespace Game {

class AudioController;

class IAudioMixerController {
public:
    virtual ~IAudioMixerController() = default;

    /// Throws if the mixer has no group "Master".
    virtual Engine::Asset<Engine::AudioMixerGroup> GetMasterGroup() const = 0;
};

/// Turns the sound switch into the master volume. Sources without a group of their own go through
/// the master group, so the switch silences them all.
class AudioMixerController final : public IAudioMixerController, public Engine::Owner {
public:
    static constexpr float DEFAULT_VOLUME = 0.0f;  ///< Decibels.
    static constexpr float MIN_VOLUME = -80.0f;
    static constexpr const char* MASTER_VOLUME_NAME = "Volume";

    AudioMixerController(Engine::AudioMixer& mixer, AudioController& audioController);

    Engine::Asset<Engine::AudioMixerGroup> GetMasterGroup() const override;
    void Dispose();

private:
    void SetMasterVolume();

    Engine::AudioMixer& _mixer;
    Engine::Handle<AudioController> _audioController;
    std::map<std::string, Engine::Asset<Engine::AudioMixerGroup>> _groupMap;
};

}  // namespace Game

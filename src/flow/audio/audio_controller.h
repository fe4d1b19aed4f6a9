#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/container.h"
#include "engine/core/signal.h"
#include "flow/audio/audio_settings.h"

namespace Game {

class AudioSourcePool;

/// Plays every sound that has no place in the world, and keeps the player's sound switches. A type
/// that the settings lack is logged, and nothing plays.
class AudioController final : public Engine::Component, public Engine::IInitializable {
public:
    /// The saved switches.
    struct Info {
        bool SoundOn = true;
        bool MusicOn = true;
        bool TapticOn = true;

        void Describe(Engine::Fields& fields);
    };

    /// For components that are not injected. Null until a controller is initialised.
    static AudioController* Instance();

    void Describe(Engine::Fields& fields) override;
    void Initialize() override;

    /// Null if the settings have no such unit.
    const AudioSourceUnit* GetSettingUnit(AudioType type) const;
    /// Gives `source` a random clip of that type and its volume, without playing it. False, and
    /// nothing changes, if the settings have no such unit.
    bool Prepare(Engine::AudioSource& source, AudioType type) const;

    void PlayOneShot(AudioType type);
    void PlayOneShotByPool(Engine::Asset<Engine::AudioClip> clip, float volume);
    void PlayClickSound();
    /// The scanner's loop, or else the sound of a finished repair.
    void PlayScanner(bool isStart);
    void AbortScanner();
    /// The ticking of the last seconds, or else the bell that ends them.
    void PlayTimerSound(bool isStart);
    void StopTimerSound();
    /// Starts or stops the sound of flying coins.
    void PlayCoinsGet(bool isStart);

    /// Stops the music and starts these tracks together, one on each music source.
    void SetBackgroundMusic(const std::vector<AudioClipInfo>& clips);
    /// Starts the tracks that are not playing.
    void PlayBackgroundMusic();
    void StopBackgroundMusic();

    /// Read from the save on first use.
    const Info& AudioInfo();
    void UpdateSound(bool isOn) { UpdateSwitch(&Info::SoundOn, isOn); }
    void UpdateMusic(bool isOn) { UpdateSwitch(&Info::MusicOn, isOn); }
    void UpdateTaptic(bool isOn) { UpdateSwitch(&Info::TapticOn, isOn); }

    Engine::Signal<> OnInfoUpdated;

private:
    AudioSourcePool& Pool();
    void PlayAtSourceVolume(Engine::AudioSource& source, AudioType type) const;
    void UpdateSwitch(bool Info::* flag, bool isOn);

    std::vector<Engine::Handle<Engine::AudioSource>> _musicSources;
    Engine::Handle<Engine::AudioSource> _clickSource;
    Engine::Handle<Engine::AudioSource> _scannerSource;
    Engine::Handle<Engine::AudioSource> _timerSource;
    Engine::Handle<Engine::AudioSource> _coinsGetSource;
    Engine::Asset<AudioSettings> _settings;

    Engine::Handle<AudioSourcePool> _pool;
    std::optional<Info> _audioInfo;
};

}  // namespace Game

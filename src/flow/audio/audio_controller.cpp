/*
 * Plays the game's sounds and music and keeps the player's audio switches. Settings are looked up
 * by AudioType; one-shots go to a source from the pool, while clicks, scanner, timer, coins and
 * music have sources of their own, which Describe reads. Initialize makes the controller reachable
 * through Instance and readies the pool. The switches are loaded and applied at the first
 * AudioInfo call, and UpdateSwitch changes and saves them.
 */
#include "flow/audio/audio_controller.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "flow/audio/audio_source_pool.h"
#include "foundation/saves/data_saver.h"

namespace Game {
namespace {

// A handle, so that Instance gives null once the controller is gone.
struct CurrentController {
    Engine::Handle<AudioController> controller;
};

}  // namespace

void AudioController::Info::Describe(Engine::Fields& fields) {
    fields("SoundOn", SoundOn);
    fields("MusicOn", MusicOn);
    fields("TapticOn", TapticOn);
}

AudioController* AudioController::Instance() {
    return Engine::Use<CurrentController>().controller.Get();
}

void AudioController::Describe(Engine::Fields& fields) {
    fields("musicSources", _musicSources);
    fields.Required("clickSource", _clickSource);
    fields.Required("scannerSource", _scannerSource);
    fields.Required("timerSource", _timerSource);
    fields.Required("coinsGetSource", _coinsGetSource);
    fields.Required("settings", _settings);
}

void AudioController::Initialize() {
    Engine::Use<CurrentController>().controller = this;
    if (AudioSourcePool& pool = Pool(); !pool.IsInitialized()) {
        pool.Initialize();
    }
}

const AudioSourceUnit* AudioController::GetSettingUnit(AudioType type) const {
    for (const AudioSourceUnit& unit : _settings->Units) {
        if (unit.Type == type) {
            return &unit;
        }
    }
    Engine::Log::Warning(Engine::Format("Audio with type {0} didn't find in settings", type));
    return nullptr;
}

bool AudioController::Prepare(Engine::AudioSource& source, AudioType type) const {
    const AudioSourceUnit* unit = GetSettingUnit(type);
    if (unit) {
        unit->ApplyTo(source);
    }
    return unit != nullptr;
}

void AudioController::PlayOneShot(AudioType type) {
    if (const AudioSourceUnit* unit = GetSettingUnit(type)) {
        PlayOneShotByPool(unit->RandomClip(), unit->Volume);
    }
}

void AudioController::PlayOneShotByPool(Engine::Asset<Engine::AudioClip> clip, float volume) {
    // A missing clip takes no source from the pool.
    if (clip) {
        Pool().Pop().PlayOneShot(std::move(clip), volume);
    }
}

void AudioController::PlayClickSound() {
    _clickSource->Play();
}

void AudioController::PlayScanner(bool isStart) {
    // The scanning sound loops until PlayScanner(false) or AbortScanner; the closing sound plays
    // once on the same source.
    _scannerSource->SetLoop(isStart);
    PlayAtSourceVolume(*_scannerSource,
                       isStart ? AudioType::Performing : AudioType::PerformingDone);
}

void AudioController::AbortScanner() {
    _scannerSource->Stop();
}

void AudioController::PlayTimerSound(bool isStart) {
    PlayAtSourceVolume(*_timerSource, isStart ? AudioType::TimerEnding : AudioType::TimeUp);
}

void AudioController::StopTimerSound() {
    _timerSource->Stop();
}

void AudioController::PlayCoinsGet(bool isStart) {
    // Without a setting for the coins, a start also ends in Stop, so no earlier clip is heard.
    if (isStart && Prepare(*_coinsGetSource, AudioType::CoinsGet)) {
        _coinsGetSource->Play();
    } else {
        _coinsGetSource->Stop();
    }
}

void AudioController::SetBackgroundMusic(const std::vector<AudioClipInfo>& clips) {
    StopBackgroundMusic();
    for (std::size_t i = 0; i < _musicSources.size(); ++i) {
        // Sources beyond the list get an empty track: with three sources and two clips, the third
        // loses its old clip.
        const AudioClipInfo track = i < clips.size() ? clips[i] : AudioClipInfo();
        _musicSources[i]->SetClip(track.clip);
        // A volume of zero leaves the source's own as it is.
        if (track.volume > 0.0f) {
            _musicSources[i]->SetVolume(track.volume);
        }
    }
    PlayBackgroundMusic();
}

void AudioController::PlayBackgroundMusic() {
    for (const Engine::Handle<Engine::AudioSource>& source : _musicSources) {
        if (!source->IsPlaying()) {
            source->Play();
        }
    }
}

void AudioController::StopBackgroundMusic() {
    for (const Engine::Handle<Engine::AudioSource>& source : _musicSources) {
        source->Stop();
    }
}

const AudioController::Info& AudioController::AudioInfo() {
    if (!_audioInfo) {
        _audioInfo = DataSaver::Get(Info());
        UpdateSound(_audioInfo->SoundOn);
        UpdateMusic(_audioInfo->MusicOn);
    }
    return *_audioInfo;
}

AudioSourcePool& AudioController::Pool() {
    if (!_pool) {
        _pool = GetComponentInChildren<AudioSourcePool>();
    }
    if (!_pool) {
        throw std::logic_error(GetObject().Path() + " needs an AudioSourcePool under it");
    }
    return *_pool;
}

void AudioController::PlayAtSourceVolume(Engine::AudioSource& source, AudioType type) const {
    const AudioSourceUnit* unit = GetSettingUnit(type);
    // Only the clip comes from the settings; the unit's volume is not applied. A type without a
    // setting clears the clip, so the previous sound is not repeated.
    source.SetClip(unit ? unit->RandomClip() : nullptr);
    source.Play();
}

void AudioController::UpdateSwitch(bool Info::* flag, bool isOn) {
    // Going through AudioInfo loads the saved switches first, so the other two keep their values
    // when all three are saved. The cached copy is replaced before the signal, so listeners
    // already read the new value.
    Info info = AudioInfo();
    info.*flag = isOn;
    _audioInfo = info;
    DataSaver::Save(info);
    OnInfoUpdated();
}

}  // namespace Game

/*
 * Keeps the list of playing sounds and moves each one's position by the unscaled frame time in the
 * loading phase. In the presentation phase it drops sounds whose source is gone, then matches the
 * device's voices to the rest. A sound outlives its voice: it may lose one while silent and get
 * another later, at the position reached meanwhile. A voice id is held only while there is a
 * device that issued it.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

/// A sound that gets its voice no later than this still starts at its beginning, in seconds.
constexpr double LateStartTolerance = 0.3;
/// Within this many metres a sound moves to the middle, so that it does not leap between the ears.
constexpr float HeadRadius = 1.0f;

}  // namespace

AudioSystem::AudioSystem() {
    Application::Get().OnPause.Subscribe(this, &AudioSystem::PauseHandler);
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    for (Sound& sound : _sounds) {
        // The ids belong to the old device. Cleared, the sounds keep their positions and ask the
        // new device for voices at the next presentation.
        sound.voice.reset();
    }
    _device = std::move(device);
}

std::vector<Asset<AudioClip>> AudioSystem::PlayingClips() const {
    std::vector<Asset<AudioClip>> clips;
    for (const Sound& sound : _sounds) {
        clips.push_back(sound.clip);
    }
    return clips;
}

void AudioSystem::Step(Phase phase) {
    if (phase == Phase::Loading) {
        Advance(Time::UnscaledDelta());
    } else if (phase == Phase::Presentation) {
        Present();
    }
}

template <class Predicate>
void AudioSystem::RemoveIf(Predicate predicate) {
    // Voices are released first, because erasing a sound would lose the id needed to end its
    // voice. The predicate runs twice per sound and must answer the same both times.
    for (Sound& sound : _sounds) {
        if (predicate(sound)) {
            ReleaseVoice(sound);
        }
    }
    std::erase_if(_sounds, predicate);
}

void AudioSystem::StopOwnClip(const AudioSource& source) {
    RemoveIf([&](const Sound& sound) { return sound.source == &source && !sound.isOneShot; });
}

void AudioSystem::StopAll(const AudioSource& source) {
    RemoveIf([&](const Sound& sound) { return sound.source == &source; });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_sounds,
                               [&](const Sound& sound) { return sound.source == &source; });
}

void AudioSystem::Advance(double seconds) {
    for (Sound& sound : _sounds) {
        // The source is checked first because Loops dereferences it.
        if (sound.source && sound.isPresented) {
            sound.position += seconds;
            // A 3-second loop at 2.9 that advances by 0.2 goes on at 0.1. Delays are left out,
            // since fmod would cut a wait of -5 to -2.
            if (sound.Loops() && sound.position > 0.0) {
                sound.position = std::fmod(sound.position, sound.clip->Length());
            }
        }
    }
    // Loops have just been wrapped below their length, so they stay.
    RemoveIf([](const Sound& sound) { return sound.position >= sound.clip->Length(); });
}

void AudioSystem::Present() {
    // Must come before UpdateVoice, which reads the source through SettingsOf.
    RemoveIf([](const Sound& sound) { return !sound.source; });
    for (Sound& sound : _sounds) {
        sound.isPresented = true;
        if (_device) {
            UpdateVoice(sound);
        }
    }
    if (_device) {
        _device->Update(Time::UnscaledDelta());
    }
}

void AudioSystem::UpdateVoice(Sound& sound) {
    const AudioDevice::VoiceSettings settings = SettingsOf(sound);
    // A sound that is delayed or has no gain needs no voice, but its position still advances.
    if (sound.position < 0.0 || settings.gain <= 0.0f) {
        ReleaseVoice(sound);
    } else if (sound.voice) {
        // Most voices, such as the music, are told the same in every frame, and each call to the
        // mixer takes its lock.
        if (settings != std::exchange(sound.settings, settings)) {
            _device->Adjust(*sound.voice, settings);
        }
    } else {
        // 0.2 seconds late starts at 0, so the attack is kept; 1.4 seconds late starts at 1.4.
        const double offset = sound.position > LateStartTolerance ? sound.position : 0.0;
        // If this comes back empty, the sound stays voiceless and tries again in the next frame.
        sound.voice = _device->Start(sound.clip, float(offset), settings);
        sound.settings = settings;
    }
}

void AudioSystem::ReleaseVoice(Sound& sound) {
    if (sound.voice) {
        _device->Release(*sound.voice);
        sound.voice.reset();
    }
}

AudioDevice::VoiceSettings AudioSystem::SettingsOf(const Sound& sound) const {
    const AudioSource& source = *sound.source;
    AudioDevice::VoiceSettings settings{.gain = source.Volume() * sound.volumeScale,
                                        .loops = sound.Loops()};
    if (const auto& group = source.OutputGroup() ? source.OutputGroup() : _defaultOutput) {
        settings.gain *= group->Gain();
    }
    if (!source.IsPositional()) {
        return settings;
    }
    if (_listeners.empty()) {
        settings.gain = 0.0f;
        return settings;
    }
    const Transform& ears = _listeners.back()->GetTransform();
    const Vec3 offset =
        ears.Rotation().Inverse() * (source.GetTransform().Position() - ears.Position());
    const float distance = offset.Length();
    // Uses the true distance, before the direction is bent towards the middle.
    settings.gain *= source.Attenuation(distance);
    // At 0.25 metres, 0.75 of forward is added; from 1 metre on, nothing. At distance zero the
    // direction is plain forward rather than a zero vector.
    settings.direction = offset + Vec3::Forward * std::max(0.0f, HeadRadius - distance);
    return settings;
}

void AudioSystem::PauseHandler(bool isPaused) {
    if (_device) {
        _device->SetPaused(isPaused);
    }
}

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "flow/audio/audio_type.h"

namespace Game {

/// What one kind of sound is made of.
struct AudioSourceUnit {
    AudioType Type = AudioType::Clicks;
    std::vector<Engine::Asset<Engine::AudioClip>> Clip;
    float Volume = 0.5f;

    void Describe(Engine::Fields& fields);

    /// Empty if it has no clips. The draw has no bearing on the course of a match.
    Engine::Asset<Engine::AudioClip> RandomClip() const;
    /// Gives `source` a random clip and this volume, without playing it.
    void ApplyTo(Engine::AudioSource& source) const;
};

class AudioSettings final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override { fields("Units", Units); }

    std::vector<AudioSourceUnit> Units;
};

/// A track of a chapter's music.
struct AudioClipInfo {
    Engine::Asset<Engine::AudioClip> clip;
    float volume = 0.0f;  ///< 0 or less keeps the source's own.

    void Describe(Engine::Fields& fields);
};

}  // namespace Game

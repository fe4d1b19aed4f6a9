#pragma once

#include "engine/audio/audio_source.h"
#include "flow/audio/audio_type.h"

namespace Game {

/// Gives a source in the scene its clip and volume from the audio settings.
class AudioSourceAdapter final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Start() override;

private:
    AudioType _type = AudioType::Clicks;
    Engine::Handle<Engine::AudioSource> _source;  ///< By default, the one on this object.
    bool _playOnStart = false;
};

}  // namespace Game

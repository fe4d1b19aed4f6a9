/*
 * Fits a scene's audio source with its clip and volume when the object starts, then plays it if
 * content asks for that.
 */
#include "flow/audio/audio_source_adapter.h"

#include "flow/audio/audio_controller.h"

namespace Game {

void AudioSourceAdapter::Describe(Engine::Fields& fields) {
    fields.Required("Type", _type);
    fields("source", _source);
    fields("playOnStart", _playOnStart);
}

void AudioSourceAdapter::Start() {
    if (!_source) {
        _source = GetObject().RequireComponent<Engine::AudioSource>();
    }
    // Without a controller the source keeps its own clip and volume, and may still play.
    if (const AudioController* controller = AudioController::Instance()) {
        controller->Prepare(*_source, _type);
    }
    if (_playOnStart) {
        _source->Play();
    }
}

}  // namespace Game

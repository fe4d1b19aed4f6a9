/*
 * Adds the audio listener, mixer and source to the type table that the caller passes in.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/type_table.h"

namespace Engine {

void RegisterAudioTypes(TypeTable& types) {
    types.Add<AudioListener, AudioMixer, AudioSource>();
}

}  // namespace Engine

/*
 * Keeps the enabled listeners in the audio system's list, in the order they were enabled.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace Engine {

void AudioListener::OnEnable() {
    AudioSystem::Get()._listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(AudioSystem::Get()._listeners, this);
}

}  // namespace Engine

/*
 * Binds the audio controller as an existing object, and an Eager mixer controller that takes the
 * mixer asset as its argument and is reached through IAudioMixerController.
 */
#include "app/installers/audio_installer.h"

#include "flow/audio/audio_mixer_controller.h"

namespace Game {

void AudioInstaller::Describe(Engine::Fields& fields) {
    fields.Required("audioController", _audioController);
    fields.Required("audioMixer", _audioMixer);
}

void AudioInstaller::InstallBindings(Engine::Container& container) {
    container.BindInstance(_audioController);
    container.Bind<AudioMixerController>(_audioMixer).As<IAudioMixerController>().Eager();
}

}  // namespace Game

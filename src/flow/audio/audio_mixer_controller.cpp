/*
 * Ties the player's sound switch to the mixer's master volume. The constructor subscribes to the
 * controller's signal, indexes the mixer groups by name and makes the master group the default
 * output. Each later signal runs the same volume update, until Dispose ends the subscription.
 */
#include "flow/audio/audio_mixer_controller.h"

#include <stdexcept>

#include "engine/audio/audio_system.h"
#include "flow/audio/audio_controller.h"

namespace Game {
namespace {

constexpr const char* MasterGroupName = "Master";

}  // namespace

AudioMixerController::AudioMixerController(Engine::AudioMixer& mixer,
                                           AudioController& audioController)
    : _mixer(mixer), _audioController(audioController) {
    audioController.OnInfoUpdated.Subscribe(this, &AudioMixerController::SetMasterVolume);
    for (const auto& group : mixer.Groups()) {
        _groupMap.emplace(group->Name(), group);
    }
    if (_groupMap.contains(MasterGroupName)) {
        Engine::AudioSystem::Get().SetDefaultOutput(GetMasterGroup());
    }
    // Applies the saved switch at once, without waiting for a signal.
    SetMasterVolume();
}

Engine::Asset<Engine::AudioMixerGroup> AudioMixerController::GetMasterGroup() const {
    const auto master = _groupMap.find(MasterGroupName);
    if (master == _groupMap.end()) {
        throw std::runtime_error("Master group not found");
    }
    return master->second;
}

void AudioMixerController::Dispose() {
    // The handle is tested first, since the controller may already be gone.
    if (_audioController) {
        _audioController->OnInfoUpdated.Unsubscribe(this);
    }
}

void AudioMixerController::SetMasterVolume() {
    const bool isOn = _audioController->AudioInfo().SoundOn;
    _mixer.SetFloat(MASTER_VOLUME_NAME, isOn ? DEFAULT_VOLUME : MIN_VOLUME);
}

}  // namespace Game

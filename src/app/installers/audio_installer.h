/*
 * Declares the installer that holds the audio controller and the mixer asset, both Required in
 * content, until they are bound.
 */
#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/scene/installer.h"
#include "flow/audio/audio_controller.h"

namespace Game {

class AudioInstaller final : public Engine::Installer {
public:
    void Describe(Engine::Fields& fields) override;
    void InstallBindings(Engine::Container& container) override;

private:
    Engine::Handle<AudioController> _audioController;
    Engine::Asset<Engine::AudioMixer> _audioMixer;
};

}  // namespace Game
